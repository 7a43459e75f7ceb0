/*
 * Reads a picture file the player chose and returns it as base64, with a preview for still
 * pictures. The checks run from cheap to costly: ending, byte size, content type and dimensions,
 * and only then decoding. A failure at any of them gives nullopt without a reason. GIFs are not
 * decoded here and get no preview.
 */
#include "ingame/main/uploads/ChosenPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "ingame/main/uploads/PicturePreview.h"

namespace {

enum class Ending { Still, Gif, Other };

// Exact, lower-case endings; a clan takes no ".jpg".
Ending endingOf(const QString& path, PictureOwner owner) {
  if (path.endsWith(QStringLiteral(".png"))) return Ending::Still;
  if (path.endsWith(QStringLiteral(".jpg")) && owner == PictureOwner::User) return Ending::Still;
  if (path.endsWith(QStringLiteral(".gif"))) return Ending::Gif;
  return Ending::Other;
}

std::optional<QByteArray> readBounded(const QString& path, qint64 maxBytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes) return std::nullopt;
  // Asks for one byte beyond the limit, so a file that grew after the size test shows itself: with
  // a limit of 1000, 1001 bytes come back and are refused. The second comparison catches a short
  // read.
  QByteArray bytes = file.read(maxBytes + 1);
  if (bytes.size() > maxBytes || bytes.size() != file.size()) return std::nullopt;
  return bytes;
}

// The logical screen that every frame is drawn on; the reader gives only the first frame's size.
QSize gifCanvas(const QByteArray& bytes) {
  if (bytes.size() < 10) return {};
  // The cast matters where char is signed: byte 200 would otherwise read as -56.
  const auto at = [&](int i) { return static_cast<int>(static_cast<unsigned char>(bytes[i])); };
  // Width and height are stored low byte first: bytes 64 and 1 give 64 + 256 = 320.
  return {at(6) | at(7) << 8, at(8) | at(9) << 8};
}

}  // namespace

std::optional<ChosenPicture> readChosenPicture(const QString& path, PictureOwner owner, const PictureLimits& limits) {
  const Ending ending = endingOf(path, owner);
  if (ending == Ending::Other) return std::nullopt;
  const std::optional<QByteArray> bytes = readBounded(path, limits.maxBytes);
  if (!bytes || bytes->isEmpty()) return std::nullopt;

  QBuffer buffer;
  buffer.setData(*bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The format comes from the content, so a renamed file of another type fails kindFits; PNG and
  // JPEG may still carry each other's ending.
  reader.setDecideFormatFromContent(true);
  const QByteArray kind = reader.format();
  const QSize size = ending == Ending::Gif ? gifCanvas(*bytes) : reader.size();
  const bool kindFits = ending == Ending::Gif ? kind == "gif" : kind == "png" || kind == "jpeg";
  if (!kindFits || !size.isValid() || size.isEmpty()) return std::nullopt;
  // Multiplied in 64 bits, since 65535 by 65535 overflows an int. The limit holds before read
  // allocates the pixels.
  if (static_cast<qint64>(size.width()) * size.height() > limits.maxPixels) return std::nullopt;

  ChosenPicture chosen;
  chosen.gif = ending == Ending::Gif;
  if (!chosen.gif) {
    if (owner == PictureOwner::Clan && size != QSize(kPicturePreviewSide, kPicturePreviewSide)) return std::nullopt;
    const QImage decoded = reader.read();
    if (decoded.isNull()) return std::nullopt;
    chosen.preview = picturePreview(decoded);
  }
  // The file's own bytes are encoded, not the decoded image, so a GIF keeps its frames.
  chosen.pic_data = bytes->toBase64();
  return chosen;
}
