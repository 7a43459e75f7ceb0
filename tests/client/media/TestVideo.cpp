/*
 * Turns RGB images into a complete Ogg Theora stream held in memory, so tests can decode a video
 * whose pixels they know. The encoder's headers are paged out first, then each image is converted
 * to YCbCr planes, encoded and drained into pages. The colour list and the solid frames supply the
 * input, and the colour comparison judges what comes back with a tolerance for the lossy coding.
 */
#include "TestVideo.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Lossy coding moves a colour by a few steps at most at the best quality.
constexpr int kColourTolerance = 12;

// Flushing forces out a partly filled page, while pageout waits until libogg has gathered enough.
// Both give 0 when no page is ready, which ends the loop. The page points into the stream's own
// memory, so its bytes are copied before the next call.
void appendPages(ogg_stream_state& stream, QByteArray& out, bool flush) {
  ogg_page page;
  while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) > 0) {
    out.append(reinterpret_cast<const char*>(page.header), page.header_len);
    out.append(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

// Clamped before narrowing, so 260 becomes 255 and does not wrap to 4.
unsigned char toByte(double value) { return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L)); }

// ITU-R BT.601, video range: what the decoder turns back into RGB.
void toYCbCr(QRgb c, unsigned char out[3]) {
  const double r = qRed(c), g = qGreen(c), b = qBlue(c);
  // Black gives 16 and white gives 16 + 219.859 * 255 / 256 = 235, the ends of the video range.
  out[0] = toByte(16.0 + (65.738 * r + 129.057 * g + 25.064 * b) / 256.0);
  out[1] = toByte(128.0 + (-37.945 * r - 74.494 * g + 112.439 * b) / 256.0);
  out[2] = toByte(128.0 + (112.439 * r - 94.154 * g - 18.285 * b) / 256.0);
}

}  // namespace

TestVideo makeTestVideo(const std::vector<QImage>& frames, int framesPerSecond, th_pixel_fmt pixelFormat,
                        QPoint pictureOffset) {
  TestVideo video;
  // No images give empty bytes and a header length of 0; a refused encoder setup below gives the
  // same.
  if (frames.empty()) return video;
  const QSize size = frames.front().size();
  th_info info;
  th_info_init(&info);
  // Theora frame sides are multiples of 16: a picture 18 wide at offset 0 gives (18 + 15) & ~15 =
  // 32.
  info.frame_width = static_cast<ogg_uint32_t>((pictureOffset.x() + size.width() + 15) & ~15);
  info.frame_height = static_cast<ogg_uint32_t>((pictureOffset.y() + size.height() + 15) & ~15);
  info.pic_width = static_cast<ogg_uint32_t>(size.width());
  info.pic_height = static_cast<ogg_uint32_t>(size.height());
  info.pic_x = static_cast<ogg_uint32_t>(pictureOffset.x());
  info.pic_y = static_cast<ogg_uint32_t>(pictureOffset.y());
  info.fps_numerator = static_cast<ogg_uint32_t>(framesPerSecond);
  info.fps_denominator = 1;
  info.aspect_numerator = 1;
  info.aspect_denominator = 1;
  info.pixel_fmt = pixelFormat;
  info.quality = 63;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  if (encoder == nullptr) {
    th_info_clear(&info);
    return video;
  }

  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x7e57);
  th_comment comment;
  th_comment_init(&comment);
  ogg_packet packet;
  // The first header goes alone on the first page, as the format wants.
  for (bool first = true; th_encode_flushheader(encoder, &comment, &packet) > 0; first = false) {
    ogg_stream_packetin(&stream, &packet);
    if (first) appendPages(stream, video.bytes, true);
  }
  // Flushing here ends the headers on a page boundary, so headerBytes is an exact place to cut or
  // damage the stream.
  appendPages(stream, video.bytes, true);
  video.headerBytes = video.bytes.size();

  // Halvings of each plane's width and height. A 32x32 frame has 16x16 chroma in 4:2:0, 16x32 in
  // 4:2:2 and 32x32 in 4:4:4.
  const int shift[3][2] = {{0, 0},
                           {pixelFormat == TH_PF_444 ? 0 : 1, pixelFormat == TH_PF_420 ? 1 : 0},
                           {pixelFormat == TH_PF_444 ? 0 : 1, pixelFormat == TH_PF_420 ? 1 : 0}};
  std::vector<unsigned char> planes[3];
  th_ycbcr_buffer buffer;
  for (int p = 0; p < 3; ++p) {
    buffer[p].width = static_cast<int>(info.frame_width) >> shift[p][0];
    buffer[p].height = static_cast<int>(info.frame_height) >> shift[p][1];
    buffer[p].stride = buffer[p].width;
    planes[p].resize(static_cast<std::size_t>(buffer[p].width * buffer[p].height));
    buffer[p].data = planes[p].data();
  }
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const QImage image = frames[f].convertToFormat(QImage::Format_RGB32);
    for (int p = 0; p < 3; ++p) {
      for (int y = 0; y < buffer[p].height; ++y) {
        for (int x = 0; x < buffer[p].width; ++x) {
          // From plane sample to frame pixel to picture pixel: 4:2:0 chroma sample (5, 3) with
          // offset (6, 4) reads (10, 6) - (6, 4) = (4, 2). Places outside the picture are coded
          // black.
          const QPoint at = QPoint(x << shift[p][0], y << shift[p][1]) - pictureOffset;
          unsigned char value[3];
          toYCbCr(image.rect().contains(at) ? image.pixel(at) : qRgb(0, 0, 0), value);
          planes[p][static_cast<std::size_t>(y * buffer[p].stride + x)] = value[p];
        }
      }
    }
    th_encode_ycbcr_in(encoder, buffer);
    // The flag on the final frame lets the encoder mark its packet as the end of the stream.
    const int last = f + 1 == frames.size() ? 1 : 0;
    while (th_encode_packetout(encoder, last, &packet) > 0) ogg_stream_packetin(&stream, &packet);
    appendPages(stream, video.bytes, false);
  }
  appendPages(stream, video.bytes, true);

  ogg_stream_clear(&stream);
  th_comment_clear(&comment);
  th_encode_free(encoder);
  th_info_clear(&info);
  return video;
}

std::vector<QImage> solidFrames(const std::vector<QColor>& colours, QSize size) {
  std::vector<QImage> frames;
  for (const QColor& colour : colours) {
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(colour);
    frames.push_back(frame);
  }
  return frames;
}

std::vector<QColor> testColours() {
  return {QColor(220, 30, 30), QColor(30, 200, 40),  QColor(40, 50, 210),   QColor(235, 235, 235),
          QColor(20, 20, 20),  QColor(230, 210, 30), QColor(200, 40, 200), QColor(30, 200, 210)};
}

// The channels are judged one by one: a difference of 12 passes, 13 does not.
bool nearColour(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= kColourTolerance && std::abs(a.green() - b.green()) <= kColourTolerance &&
         std::abs(a.blue() - b.blue()) <= kColourTolerance;
}

bool writeTestFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A short write counts as failure; an empty array writes 0 of 0 bytes and succeeds.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
