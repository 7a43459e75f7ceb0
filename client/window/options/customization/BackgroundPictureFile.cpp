/*
 * Checks a chosen file in memory before it touches the stored picture, then writes the same bytes
 * through a temporary file that takes the picture's place on commit. The first step that stops the
 * work decides the Outcome.
 */
#include "window/options/customization/BackgroundPictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace background_picture {

namespace {

bool isPngPicture(QByteArray bytes) {
  static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
  if (!bytes.startsWith(kSignature)) return false;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  // A right signature is not enough: the content must decode as well.
  return !reader.read().isNull();
}

}  // namespace

Outcome replace(const QString& chosenPath, const QString& picturePath) {
  const QFileInfo chosen(chosenPath);
  const QFileInfo picture(picturePath);
  // canonicalFilePath is empty for a missing file, so without the exists check two missing files
  // would count as the same one.
  if (picture.exists() && chosen.canonicalFilePath() == picture.canonicalFilePath()) return Outcome::SameFile;

  QFile source(chosenPath);
  if (!source.open(QIODevice::ReadOnly)) return Outcome::NotAPicture;
  const QByteArray bytes = source.readAll();
  if (!isPngPicture(bytes)) return Outcome::NotAPicture;

  // A link in the picture's place is ours to drop, never to write through.
  if (picture.isSymLink()) QFile::remove(picturePath);
  QSaveFile target(picturePath);
  if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit()) {
    return Outcome::NotWritten;
  }
  return Outcome::Replaced;
}

void reset(const QString& picturePath) { QFile::remove(picturePath); }

}  // namespace background_picture
