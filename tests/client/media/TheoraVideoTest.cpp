/*
 * Checks the Theora decoder against videos encoded on the spot from known colours. Each test
 * builds its bytes in memory, writes them into a temporary directory and opens the file with a
 * decoder of its own. Good clips are compared frame by frame for colour, time and size. Bad ones
 * are divided by the length of the headers: damage before that point must make opening fail with a
 * reason, while damage after it must let the video open and end early.
 */
#include "platform/video/TheoraVideo.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "TestVideo.h"

namespace {

QString describe(const QColor& c) { return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// The fixed seed gives the same bytes in every run, so a failure can be repeated.
QByteArray randomBytes(int count) {
  QByteArray bytes(count, '\0');
  QRandomGenerator generator(99);
  for (char& b : bytes) b = static_cast<char>(generator.bounded(256));
  return bytes;
}

}  // namespace

class TheoraVideoTest : public QObject {
  Q_OBJECT

 private:
  // Shared by the tests and deleted with its files when the test object goes.
  QTemporaryDir _dir;

  // Gives an empty string when the write fails. Writing under a name already used replaces that
  // file, which is how data rows share one name.
  QString writeVideo(const QString& name, const QByteArray& bytes) {
    const QString path = _dir.filePath(name);
    return writeTestFile(path, bytes) ? path : QString();
  }

 private slots:
  void decodesEveryFrameWithItsColourAndTime_data() {
    QTest::addColumn<int>("pixelFormat");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("framesPerSecond");
    QTest::newRow("4:2:0") << int(TH_PF_420) << QSize(32, 24) << 4;
    QTest::newRow("4:2:2") << int(TH_PF_422) << QSize(32, 24) << 4;
    QTest::newRow("4:4:4") << int(TH_PF_444) << QSize(32, 24) << 4;
    // An 18x10 picture is padded to a 32x16 frame, so the decoder has to report and return the
    // picture's size, not the frame's.
    QTest::newRow("a picture smaller than its padded frame") << int(TH_PF_420) << QSize(18, 10) << 25;
  }
  void decodesEveryFrameWithItsColourAndTime() {
    QFETCH(int, pixelFormat);
    QFETCH(QSize, size);
    QFETCH(int, framesPerSecond);
    const std::vector<QColor> colours = testColours();
    const TestVideo made = makeTestVideo(solidFrames(colours, size), framesPerSecond, th_pixel_fmt(pixelFormat));
    QVERIFY(!made.bytes.isEmpty());

    TheoraVideo video;
    QVERIFY2(video.open(writeVideo("clip.ogv", made.bytes)), qPrintable(video.error()));
    QCOMPARE(video.frameSize(), size);
    QCOMPARE(video.framesPerSecond(), double(framesPerSecond));
    // Opening reads no frame yet: the index stays at -1 until the first readFrame().
    QCOMPARE(video.frameIndex(), -1);
    for (int f = 0; f < int(colours.size()); ++f) {
      QVERIFY(video.readFrame());
      QCOMPARE(video.frameIndex(), f);
      // Frame 3 at 4 frames a second is due at 0.75 s.
      QCOMPARE(video.frameTime(), double(f) / framesPerSecond);
      QCOMPARE(video.frame().size(), size);
      // The last corner of the small picture, (17, 9), lies right beside the black padding, so a
      // crop that is off by a few pixels shows up there.
      for (const QPoint at : {QPoint(0, 0), QPoint(size.width() / 2, size.height() / 2),
                              QPoint(size.width() - 1, size.height() - 1)}) {
        const QColor got = video.frame().pixelColor(at);
        const QColor wanted = colours[std::size_t(f)];
        QVERIFY2(nearColour(got, wanted),
                 qPrintable(QStringLiteral("frame %1: %2 for %3").arg(f).arg(describe(got), describe(wanted))));
      }
    }
    QVERIFY(!video.readFrame());
    // Asked again after the end, the decoder must still say no.
    QVERIFY(!video.readFrame());
  }

  // Four colour quadrants: each pixel must find its own chroma sample and the picture's
  // place inside the padded frame.
  void eachPixelKeepsItsOwnColour_data() {
    QTest::addColumn<int>("pixelFormat");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("4:2:0") << int(TH_PF_420) << QPoint();
    QTest::newRow("4:2:2") << int(TH_PF_422) << QPoint();
    QTest::newRow("4:4:4") << int(TH_PF_444) << QPoint();
    // The picture then sits in a 48x32 frame. The even offset keeps the quadrant edges, at 22
    // across and 16 down, on the borders of 2x2 chroma blocks, so no block mixes two colours.
    QTest::newRow("4:2:0 picture off the frame's corner") << int(TH_PF_420) << QPoint(6, 4);
    QTest::newRow("4:4:4 picture off the frame's corner") << int(TH_PF_444) << QPoint(6, 4);
  }
  void eachPixelKeepsItsOwnColour() {
    QFETCH(int, pixelFormat);
    QFETCH(QPoint, offset);
    const std::vector<QColor> colours = testColours();
    QImage quadrants(32, 24, QImage::Format_RGB32);
    // QRect's right() and bottom() are the last pixels inside, 15 and 11 for the first quarter,
    // hence the <= in the loops below.
    const QRect quarters[] = {{0, 0, 16, 12}, {16, 0, 16, 12}, {0, 12, 16, 12}, {16, 12, 16, 12}};
    for (int q = 0; q < 4; ++q) {
      for (int y = quarters[q].top(); y <= quarters[q].bottom(); ++y) {
        for (int x = quarters[q].left(); x <= quarters[q].right(); ++x) {
          quadrants.setPixelColor(x, y, colours[std::size_t(q)]);
        }
      }
    }
    TheoraVideo video;
    const TestVideo made = makeTestVideo({quadrants}, 4, th_pixel_fmt(pixelFormat), offset);
    QVERIFY(video.open(writeVideo("quadrants.ogv", made.bytes)));
    QVERIFY(video.readFrame());
    for (int q = 0; q < 4; ++q) {
      // Corners and centre of each quadrant, away from the edges the coding blurs.
      const QRect inside = quarters[q].adjusted(2, 2, -2, -2);
      // The first quadrant is tried at (2, 2), (13, 9) and its centre.
      for (const QPoint at : {inside.topLeft(), inside.bottomRight(), inside.center()}) {
        const QColor got = video.frame().pixelColor(at);
        QVERIFY2(nearColour(got, colours[std::size_t(q)]),
                 qPrintable(QStringLiteral("(%1, %2): %3").arg(at.x()).arg(at.y()).arg(describe(got))));
      }
    }
  }

  void rewindingStartsAgainAtTheFirstFrame() {
    const std::vector<QColor> colours = testColours();
    TheoraVideo video;
    const QString path = writeVideo("rewind.ogv", makeTestVideo(solidFrames(colours)).bytes);
    QVERIFY2(video.open(path), qPrintable(video.error()));
    // Reads to the end, so that rewinding is tried on a video that has run out.
    while (video.readFrame()) {
    }
    // The file may be gone by then: the temporary videos are emptied while pictures show.
    QVERIFY(QFile::remove(path));
    // With the file removed, rewinding cannot depend on opening the path again.
    QVERIFY2(video.rewind(), qPrintable(video.error()));
    QCOMPARE(video.frameIndex(), -1);
    // Rewinding only goes back; the first picture comes with the next read.
    QVERIFY(video.readFrame());
    QVERIFY(nearColour(video.frame().pixelColor(0, 0), colours[0]));
  }

  void brokenFilesFailWithAReason_data() {
    const TestVideo made = makeTestVideo(solidFrames(testColours()));
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("random bytes") << randomBytes(8192) << "is not an Ogg Theora video";
    QTest::newRow("an empty file") << QByteArray() << "is not an Ogg Theora video";
    // Half the headers still holds the whole first page, so the stream is recognised as Theora but
    // its later headers never arrive.
    QTest::newRow("cut inside its headers") << made.bytes.left(made.headerBytes / 2) << "ends inside its headers";
    QTest::newRow("headers damaged") << [&] {
      QByteArray bytes = made.bytes;
      // The first page stays as it was, and the damage falls on the later headers.
      for (qsizetype i = made.headerBytes / 2; i < made.headerBytes - 8; ++i) bytes[i] = char(0x5a);
      return bytes;
    }() << "headers";
    // The expected text, 4112x16, follows from a limit of 4096 plus 16. Both sides are multiples
    // of 16 already, so the encoder's padding adds nothing.
    const QSize tooWide(TheoraVideo::kMaxSide + 16, 16);
    QTest::newRow("a frame too wide") << makeTestVideo(solidFrames({Qt::red}, tooWide)).bytes << "frame size of 4112x16";
    QFile theme(QStringLiteral(TRIAD_CONTENT_DIR "/client_audio/main_theme.ogg"));
    QVERIFY(theme.open(QIODevice::ReadOnly));
    QTest::newRow("an Ogg file of sound only") << theme.readAll() << "is not an Ogg Theora video";
  }
  void brokenFilesFailWithAReason() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = writeVideo("broken.ogv", bytes);
    TheoraVideo video;
    QVERIFY(!video.open(path));
    // After a failed open the object must behave as closed: no frame to read, no picture to show,
    // and an error that names both the reason and the path.
    QVERIFY(!video.isOpen());
    QVERIFY2(video.error().contains(reason) && video.error().contains(path), qPrintable(video.error()));
    QVERIFY(!video.readFrame());
    QVERIFY(video.frame().isNull());
  }

  void aMissingFileFails() {
    TheoraVideo video;
    QVERIFY(!video.open(_dir.filePath("nothing-here.ogv")));
    QVERIFY2(video.error().contains("could not be opened"), qPrintable(video.error()));
  }

  // A video cut short, or damaged after its headers, plays what it can and then ends.
  void aDamagedTailEndsTheVideoEarly_data() {
    const TestVideo made = makeTestVideo(solidFrames(testColours()));
    QTest::addColumn<QByteArray>("bytes");
    // Measured from the end of the headers, so the cut falls among the frames and opening still
    // succeeds.
    const qsizetype halfTheFrames = (made.bytes.size() - made.headerBytes) / 2;
    QTest::newRow("cut in its frames") << made.bytes.left(made.headerBytes + halfTheFrames);
    QTest::newRow("random bytes after the headers") << made.bytes.left(made.headerBytes) + randomBytes(4096);
    QTest::newRow("frames scrambled") << [&] {
      QByteArray bytes = made.bytes;
      QRandomGenerator generator(7);
      // Every third byte from 40 bytes into the frame data is replaced. Ogg pages carry a checksum
      // over their contents, so such changes can be noticed.
      for (qsizetype i = made.headerBytes + 40; i < bytes.size(); i += 3) bytes[i] = char(generator.bounded(256));
      return bytes;
    }();
  }
  void aDamagedTailEndsTheVideoEarly() {
    QFETCH(QByteArray, bytes);
    TheoraVideo video;
    QVERIFY2(video.open(writeVideo("damaged.ogv", bytes)), qPrintable(video.error()));
    int frames = 0;
    while (video.readFrame()) ++frames;
    // Some of the eight frames must be lost. Reading none at all is allowed too, which is why the
    // next check accepts a null picture.
    QVERIFY(frames < int(testColours().size()));
    QVERIFY(video.frame().isNull() || video.frame().size() == QSize(32, 24));
  }
};

// QImage and QColor work without a GUI application, so none is started.
QTEST_GUILESS_MAIN(TheoraVideoTest)
#include "TheoraVideoTest.moc"
