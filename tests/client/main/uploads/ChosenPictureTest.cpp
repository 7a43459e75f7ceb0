// A chosen file is read for its upload only when its ending, its kind and its size fit, and
// its preview is its top-left 75 × 75 corner, unscaled.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "PictureFiles.h"
#include "ingame/main/uploads/ChosenPicture.h"

// Drives readChosenPicture with files written to a temporary directory and checks what comes back.
// A data table pairs an owner, a file name and a kind of content; fileOf turns the kind into
// bytes, write puts them on disk under that name, and the test compares whether a picture came
// back, its gif flag, its Base64 text and whether it has a preview. Two further tests look at
// single preview pixels, one for a picture smaller than the preview and one for a larger picture.
// The macro below lets PictureOwner be a column type of the table.
Q_DECLARE_METATYPE(PictureOwner)

namespace {

// What the server takes by default.
const PictureLimits kServerLimits{524288, 16777216};

QByteArray bytesOf(const std::string& file) { return QByteArray::fromStdString(file); }

QByteArray fileOf(const QString& kind) {
  using namespace picture_files;
  if (kind == "png 40x30") return bytesOf(png(40, 30, {200, 40, 40}));
  if (kind == "png 75x75") return bytesOf(png(75, 75));
  if (kind == "png 76x75") return bytesOf(png(76, 75));
  if (kind == "png 75x74") return bytesOf(png(75, 74));
  if (kind == "jpeg 200x200") return bytesOf(jpeg(200, 200));
  if (kind == "jpeg 75x75") return bytesOf(jpeg(75, 75));
  if (kind == "gif") return bytesOf(gif(40, 40, {{{10, 20, 30}, 10}, {{200, 20, 30}, 10}}));
  // Refused for its bytes alone: 400 × 400 is 160 000 pixels, far below the limit of 16 777 216.
  if (kind == "noise png") return bytesOf(noisePng(400, 400));  // about 640 000 bytes
  if (kind == "png bomb") return bytesOf(pngBomb(5000));        // 25 000 000 pixels
  if (kind == "gif canvas") return bytesOf(gif(5000, 5000, {{{10, 20, 30}, 10, 0, 0, 2, 2}}));
  if (kind == "garbage") return QByteArray("not a picture at all, just words");
  // Any kind without a branch above ends here too, so a misspelt kind in a row tests an empty file
  // instead of failing.
  return QByteArray();  // "empty"
}

}  // namespace

class ChosenPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void onlyFittingFilesAreRead_data();
  void onlyFittingFilesAreRead();
  void aSmallPictureFillsTheCornerOfABlankPreview();
  void aLargePictureShowsItsTopLeftCorner();

 private:
  QString write(const QString& name, const QByteArray& bytes);
  QTemporaryDir _dir;
};

// Returns an empty path when the file can't be opened or is written short. The file is closed, and
// so flushed, before the caller gets the path. Rows reuse names such as a.png; WriteOnly
// truncates, so each row sees only its own bytes.
QString ChosenPictureTest::write(const QString& name, const QByteArray& bytes) {
  const QString path = _dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
  return path;
}

void ChosenPictureTest::onlyFittingFilesAreRead_data() {
  QTest::addColumn<PictureOwner>("owner");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("read");
  // Compared only in rows that are read, because the test returns before it for the others.
  QTest::addColumn<bool>("gif");
  const PictureOwner user = PictureOwner::User, clan = PictureOwner::Clan;
  QTest::newRow("user png") << user << "a.png" << "png 40x30" << true << false;
  QTest::newRow("user jpg") << user << "a.jpg" << "jpeg 200x200" << true << false;
  QTest::newRow("user gif") << user << "a.gif" << "gif" << true << true;
  // For a still picture the ending need not match the content: JPEG bytes named .png are read.
  QTest::newRow("user jpeg named png") << user << "a.png" << "jpeg 200x200" << true << false;
  // The same bytes are read as a.jpg above, so here the ending alone refuses them.
  QTest::newRow("user .jpeg ending") << user << "a.jpeg" << "jpeg 200x200" << false << false;
  QTest::newRow("user upper-case ending") << user << "a.PNG" << "png 40x30" << false << false;
  QTest::newRow("user other ending") << user << "a.bmp" << "png 40x30" << false << false;
  QTest::newRow("user png that is no picture") << user << "a.png" << "garbage" << false << false;
  QTest::newRow("user empty png") << user << "a.png" << "empty" << false << false;
  QTest::newRow("user gif that is a png") << user << "a.gif" << "png 40x30" << false << false;
  QTest::newRow("user png that is a gif") << user << "a.png" << "gif" << false << false;
  QTest::newRow("user over the byte limit") << user << "a.png" << "noise png" << false << false;
  QTest::newRow("user over the pixel limit") << user << "a.png" << "png bomb" << false << false;
  QTest::newRow("user gif canvas over the pixel limit") << user << "a.gif" << "gif canvas" << false << true;
  QTest::newRow("clan png 75x75") << clan << "a.png" << "png 75x75" << true << false;
  // One pixel too wide, and in the next row one too low: a clan's still picture must be exactly 75
  // × 75.
  QTest::newRow("clan png 76x75") << clan << "a.png" << "png 76x75" << false << false;
  QTest::newRow("clan png 75x74") << clan << "a.png" << "png 75x74" << false << false;
  // The size fits, so it is being a JPEG that rules it out for a clan, while a user may choose
  // one.
  QTest::newRow("clan jpg 75x75") << clan << "a.jpg" << "jpeg 75x75" << false << false;
  // This gif is 40 × 40, so the exact size is asked of a clan's still pictures only.
  QTest::newRow("clan gif") << clan << "a.gif" << "gif" << true << true;
  QTest::newRow("clan png that is no picture") << clan << "a.png" << "garbage" << false << false;
}

void ChosenPictureTest::onlyFittingFilesAreRead() {
  QFETCH(PictureOwner, owner);
  QFETCH(QString, name);
  QFETCH(QString, kind);
  QFETCH(bool, read);
  QFETCH(bool, gif);
  const QByteArray bytes = fileOf(kind);
  const QString path = write(name, bytes);
  QVERIFY(!path.isEmpty());

  const std::optional<ChosenPicture> chosen = readChosenPicture(path, owner, kServerLimits);
  QCOMPARE(chosen.has_value(), read);
  // Refused rows are finished here; the lines below dereference the optional.
  if (!chosen) return;
  QCOMPARE(chosen->gif, gif);
  // The whole file as stored, standard Base64 with "=" fill, no line breaks.
  QCOMPARE(chosen->pic_data, bytes.toBase64());
  QVERIFY(!chosen->pic_data.contains('\n'));
  // A gif comes back without a preview and a still picture must have one, so the two flags are
  // equal.
  QCOMPARE(chosen->preview.isNull(), gif);
}

void ChosenPictureTest::aSmallPictureFillsTheCornerOfABlankPreview() {
  const QString path = write("small.png", fileOf("png 40x30"));
  const std::optional<ChosenPicture> chosen = readChosenPicture(path, PictureOwner::User, kServerLimits);
  QVERIFY(chosen);
  const QImage& preview = chosen->preview;
  QCOMPARE(preview.size(), QSize(75, 75));
  QCOMPARE(preview.format(), QImage::Format_RGBA8888);
  QCOMPARE(preview.pixelColor(0, 0), QColor(200, 40, 40));
  // A 40 × 30 picture covers x 0 to 39 and y 0 to 29, so this is its last pixel; (40, 0) and (0,
  // 30) below are the first ones outside.
  QCOMPARE(preview.pixelColor(39, 29), QColor(200, 40, 40));
  for (const QPoint blank : {QPoint(40, 0), QPoint(0, 30), QPoint(74, 74)}) {
    QCOMPARE(preview.pixelColor(blank).alpha(), 0);
  }
}

void ChosenPictureTest::aLargePictureShowsItsTopLeftCorner() {
  // Four quarters of 100 × 100, so a scaled copy would show all four.
  QImage drawn(200, 200, QImage::Format_RGB32);
  drawn.fill(QColor(10, 10, 200));
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) drawn.setPixelColor(x, y, QColor(220, 30, 30));
  }
  const QString path = _dir.filePath("large.jpg");
  QVERIFY(drawn.save(path, "JPEG", 95));
  const std::optional<ChosenPicture> chosen = readChosenPicture(path, PictureOwner::User, kServerLimits);
  QVERIFY(chosen);
  // JPEG changes colours slightly, so the preview is compared with the decoded file and not with
  // the colours drawn.
  const QImage decoded = QImage(path).convertToFormat(QImage::Format_RGBA8888);
  // Scaled from 200 to 75, the red quarter would end near 37, and (74, 0) would come out blue
  // instead of red.
  for (const QPoint at : {QPoint(0, 0), QPoint(74, 0), QPoint(0, 74), QPoint(74, 74), QPoint(37, 50)}) {
    QCOMPARE(chosen->preview.pixelColor(at), decoded.pixelColor(at));
  }
}

QTEST_MAIN(ChosenPictureTest)
#include "ChosenPictureTest.moc"
