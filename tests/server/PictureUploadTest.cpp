/*
 * Checks how uploaded bytes become a stored picture: a PNG for each accepted upload, and an Ogg
 * video as well for an animated one. A table of generated files runs through preparePicture with
 * its limits and the expected size, or a refusal. Further tests cover the strict Base64 reader and
 * show that the many-scan JPEG is readable. The last one plays a converted GIF frame by frame in
 * the client's own TheoraVideo.
 */
#include "server/core/pictures/PictureUpload.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

#include "PictureFiles.h"
#include "tests/client/media/TestVideo.h"
#include "platform/video/TheoraVideo.h"
#include "server/core/pictures/Base64.h"

namespace {

using server::pictures::SentAs;
using server::pictures::UploadLimits;
namespace files = picture_files;

// Bytes that cannot be decoded give a null image of width 0, which fails the size checks of the
// callers.
QImage decoded(const std::string& png) {
  return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
}

// The first half keeps the file's signature, so the kind is still recognised and the damage has to
// be noticed further on.
std::string cut(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

// One upload and its expected result. side is the exact width and height asked of a clan picture,
// and nullopt asks for none. The entries are filled by position, so the order of the fields
// matters.
struct UploadCase {
  const char* name;
  std::string bytes;
  SentAs sent;
  std::optional<int> side;
  long long maxPixels;
  // The size of the stored picture; 0: refused.
  int width, height;
  bool video;
};

TEST(PictureUpload, EveryKindIsCheckedAndStoredAsPng) {
  // Far above the ordinary cases, the largest of which has 200 × 200 = 40,000 pixels, so that
  // their refusals have another cause.
  const long long plenty = 1'000'000;
  // The limit cases sit right at the edge. 40 × 25 is exactly 1000 pixels and 40 × 26 is 1040. A
  // GIF counts all its frames: two of 20 × 25 make 1000, three make 1500. Delays are in hundredths
  // of a second, so 60000 is ten minutes and 30000 + 30004 is just over. The 65535 × 65535 canvas
  // has more pixels than a 32-bit int can hold, and the bomb has 144,000,000 against 16,777,216.
  const UploadCase cases[] = {
      {"png", files::png(40, 30), SentAs::Still, std::nullopt, plenty, 40, 30, false},
      {"jpeg sent as a still picture", files::jpeg(200, 200), SentAs::Still, std::nullopt, plenty, 200, 200, false},
      {"gif", files::gif(20, 10, {{{255, 0, 0}, 10}}), SentAs::Animated, std::nullopt, plenty, 20, 10, true},
      {"gif sent as a still picture", files::gif(20, 10, {{{255, 0, 0}, 10}}), SentAs::Still, std::nullopt, plenty, 0, 0,
       false},
      {"png sent as a gif", files::png(40, 30), SentAs::Animated, std::nullopt, plenty, 0, 0, false},
      {"jpeg sent as a gif", files::jpeg(40, 30), SentAs::Animated, std::nullopt, plenty, 0, 0, false},
      {"no picture", "just some words", SentAs::Still, std::nullopt, plenty, 0, 0, false},
      {"nothing", "", SentAs::Still, std::nullopt, plenty, 0, 0, false},
      {"png cut short", cut(files::png(40, 30)), SentAs::Still, std::nullopt, plenty, 0, 0, false},
      {"jpeg cut short", cut(files::jpeg(64, 64)), SentAs::Still, std::nullopt, plenty, 0, 0, false},
      {"gif cut short", cut(files::gif(20, 10, {{{255, 0, 0}, 10}})), SentAs::Animated, std::nullopt, plenty, 0, 0,
       false},
      {"png at the pixel limit", files::png(40, 25), SentAs::Still, std::nullopt, 1000, 40, 25, false},
      {"png one row over", files::png(40, 26), SentAs::Still, std::nullopt, 1000, 0, 0, false},
      {"jpeg over the pixel limit", files::jpeg(40, 26), SentAs::Still, std::nullopt, 1000, 0, 0, false},
      {"gif frames at the pixel limit", files::gif(20, 25, {{{255, 0, 0}, 10}, {{0, 0, 255}, 10}}), SentAs::Animated,
       std::nullopt, 1000, 20, 25, true},
      {"gif frames over the pixel limit", files::gif(20, 25, {{{255, 0, 0}, 10}, {{0, 0, 255}, 10}, {{0, 255, 0}, 10}}),
       SentAs::Animated, std::nullopt, 1000, 0, 0, false},
      {"gif canvas over the pixel limit", files::gif(65535, 65535, {}), SentAs::Animated, std::nullopt, plenty, 0, 0,
       false},
      {"gif without frames", files::gif(20, 10, {}), SentAs::Animated, std::nullopt, plenty, 0, 0, false},
      {"a jpeg of hundreds of scans", files::manyScanJpeg(64, 64), SentAs::Still, std::nullopt, plenty, 0, 0, false},
      {"gif wider than the video player takes", files::gif(4097, 1, {{{255, 0, 0}, 10}}), SentAs::Animated,
       std::nullopt, plenty, 0, 0, false},
      {"gif of ten minutes", files::gif(2, 2, {{{255, 0, 0}, 60000}}), SentAs::Animated, std::nullopt, plenty, 2, 2,
       true},
      {"gif over ten minutes", files::gif(2, 2, {{{255, 0, 0}, 30000}, {{0, 0, 255}, 30004}}), SentAs::Animated,
       std::nullopt, plenty, 0, 0, false},
      {"a png bomb", files::pngBomb(12000), SentAs::Still, std::nullopt, 4096LL * 4096, 0, 0, false},
      {"clan png 75 x 75", files::png(75, 75), SentAs::Still, 75, plenty, 75, 75, false},
      {"clan png 76 x 75", files::png(76, 75), SentAs::Still, 75, plenty, 0, 0, false},
      {"clan png 75 x 74", files::png(75, 74), SentAs::Still, 75, plenty, 0, 0, false},
      {"clan gif 75 x 75", files::gif(75, 75, {{{0, 0, 255}, 10}}), SentAs::Animated, 75, plenty, 75, 75, true},
      {"clan gif 74 x 74", files::gif(74, 74, {{{0, 0, 255}, 10}}), SentAs::Animated, 75, plenty, 0, 0, false},
  };
  for (const UploadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto stored = server::pictures::preparePicture(c.bytes, c.sent, UploadLimits{1 << 20, c.maxPixels}, c.side);
    // A width of 0 in the table stands for a refusal. A mismatch ends the whole test here, so the
    // cases after it do not run.
    ASSERT_EQ(stored.has_value(), c.width > 0);
    if (!stored) continue;
    const QImage still = decoded(stored->png);
    EXPECT_EQ(still.width(), c.width);
    EXPECT_EQ(still.height(), c.height);
    EXPECT_EQ(stored->ogv.has_value(), c.video);
  }
}

// Goes with the table's case of hundreds of scans and must use the same arguments: Qt reads this
// very file, so damage cannot explain the refusal there.
TEST(PictureUpload, AJpegOfHundredsOfScansIsAValidPicture) {
  const std::string many = files::manyScanJpeg(64, 64);
  EXPECT_FALSE(QImage::fromData(reinterpret_cast<const uchar*>(many.data()), static_cast<int>(many.size()), "JPEG").isNull())
      << "refused for its scans, not as damaged";
}

TEST(PictureUpload, Base64IsReadWithinTheByteLimit) {
  const std::string bytes = "\x89PNG picture bytes\xFF";
  const std::string text = QByteArray::fromStdString(bytes).toBase64().toStdString();
  // The text holds 19 bytes, so a limit of 19 is just enough and 18 is not.
  EXPECT_EQ(server::pictures::decodeBase64(text, bytes.size()), bytes);
  EXPECT_FALSE(server::pictures::decodeBase64(text, bytes.size() - 1)) << "one byte over the limit";
  // The limit of 1000 is ample, so each of these fails for its form: a length that is no multiple
  // of four, line breaks, the URL alphabet, misplaced or bare padding, and unused bits that are
  // not zero. "QR==" would give "A" like "QQ==", but R leaves 0001 in the four spare bits; "QUJ="
  // likewise leaves 01 where "QUI=" leaves 00.
  for (const std::string& bad : std::vector<std::string>{text.substr(1), text + "\n", text.substr(0, 4) + "\r\n" + text.substr(4),
                                "ab-_", "ab=c", "====", "QQ=A", "QR==", "QUJ="}) {
    EXPECT_FALSE(server::pictures::decodeBase64(bad, 1000)) << bad;
  }
  // The limit counts decoded bytes, without the padding: four characters give two bytes here and
  // one byte below.
  EXPECT_EQ(server::pictures::decodeBase64("QUI=", 2), "AB");
  EXPECT_EQ(server::pictures::decodeBase64("QQ==", 1), "A");
  EXPECT_EQ(server::pictures::decodeBase64("", 0), "");
}

TEST(PictureUpload, AGifBecomesAStillPictureAndAVideoThatOurPlayerPlays) {
  // 20, 300 and 20 hundredths (the second held longer than a run of repeats between two
  // keyframes); the second frame paints only the middle of the canvas.
  const Rgb red{220, 30, 30}, green{30, 200, 30}, blue{30, 30, 220};
  // The green frame covers columns and rows 25 to 49, so the canvas around it keeps the red of the
  // first frame.
  const std::string gif = files::gif(75, 75, {{red, 20}, {green, 300, 25, 25, 25, 25}, {blue, 20}});
  const auto stored = server::pictures::preparePicture(gif, SentAs::Animated, UploadLimits{});
  ASSERT_TRUE(stored && stored->ogv);

  const QImage still = decoded(stored->png);
  ASSERT_EQ(still.size(), QSize(75, 75));
  // PNG is lossless, so the colour must match exactly. Both corners being red also rules out the
  // last frame, which is blue all over.
  EXPECT_EQ(still.pixelColor(0, 0), QColor(red.r, red.g, red.b)) << "the first frame";
  EXPECT_EQ(still.pixelColor(74, 74), QColor(red.r, red.g, red.b));

  // Declared before the video, so it is destroyed after it.
  QTemporaryDir dir;
  const QString path = dir.filePath("7.ogv");
  ASSERT_TRUE(writeTestFile(path, QByteArray::fromStdString(*stored->ogv)));
  TheoraVideo video;
  ASSERT_TRUE(video.open(path)) << video.error().toStdString();
  EXPECT_EQ(video.frameSize(), QSize(75, 75));
  EXPECT_EQ(video.framesPerSecond(), 25.0);
  struct Shown {
    int frames;
    Rgb middle, corner;
  };
  // At 25 frames a second, 20 hundredths last 5 video frames and 300 last 75, which makes 85 in
  // all. The middle is read at (37, 37), inside the green square, and the corner at (3, 3),
  // outside it.
  const Shown expected[] = {{5, red, red}, {75, green, red}, {5, blue, blue}};
  for (const Shown& shown : expected) {
    for (int f = 0; f < shown.frames; ++f) {
      ASSERT_TRUE(video.readFrame()) << "video frame " << video.frameIndex() + 1;
      const QImage& frame = video.frame();
      // Theora is lossy, so the colours only have to be near.
      EXPECT_TRUE(nearColour(frame.pixelColor(37, 37), QColor(shown.middle.r, shown.middle.g, shown.middle.b)))
          << "frame " << video.frameIndex();
      EXPECT_TRUE(nearColour(frame.pixelColor(3, 3), QColor(shown.corner.r, shown.corner.g, shown.corner.b)))
          << "frame " << video.frameIndex();
    }
  }
  EXPECT_FALSE(video.readFrame()) << "the video ends with the GIF";
}

}  // namespace
