/*
 * Decodes sounds from bytes and from files, and checks that they come out as 44.1 kHz stereo
 * floats or as a null stream with an error text. Most inputs are built in memory, so their exact
 * samples are known; two come from the content folder and are checked only roughly, by length and
 * peak. A sound without frames is not a failure, and the tests keep the two apart.
 */
#include "platform/audio/SoundStream.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "TestSounds.h"

namespace {

// The largest magnitude on either side of zero, and 0 for no samples.
float peakOf(std::span<const float> samples) {
  float peak = 0.0f;
  for (const float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

QByteArray randomBytes(int count) {
  QByteArray bytes(count, '\0');
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  QRandomGenerator generator(1234);
  for (char& b : bytes) b = static_cast<char>(generator.bounded(256));
  return bytes;
}

}  // namespace

class SoundStreamTest : public QObject {
  Q_OBJECT

 private slots:
  void decodesTheSoundsOfTheContentPack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");
    QTest::newRow("WAV effect") << "sfx_mouse_click.wav" << 0.005 << 1.0;
    QTest::newRow("Ogg Vorbis theme") << "main_theme.ogg" << 5.0 << 120.0;
  }
  void decodesTheSoundsOfTheContentPack() {
    QFETCH(QString, name);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);
    // TRIAD_CONTENT_DIR has to be a string literal defined by the build, as it is joined to the
    // next literal at compile time.
    const QString path = QStringLiteral(TRIAD_CONTENT_DIR "/client_audio/") + name;

    const SoundStream fromFile = SoundStream::fromFile(path);
    QVERIFY2(!fromFile.isNull(), qPrintable(fromFile.error()));
    QVERIFY(fromFile.error().isEmpty());
    QVERIFY(fromFile.seconds() >= minSeconds && fromFile.seconds() <= maxSeconds);
    QCOMPARE(fromFile.samples().size(), 2 * fromFile.frames());
    // Tells a decoded sound from a buffer of the right length that holds only silence.
    QVERIFY(peakOf(fromFile.samples()) > 0.01f);
    QVERIFY(peakOf(fromFile.samples()) <= 1.0f);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SoundStream fromBytes = SoundStream::fromBytes(file.readAll());
    // Both ways in must decode to the very same samples.
    QVERIFY(std::ranges::equal(fromBytes.samples(), fromFile.samples()));
  }

  // Every sound comes out as 44.1 kHz stereo, whatever it was stored as.
  void convertsToTheMixerFormat_data() {
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("mixerFrames");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("right");
    // Every frame holds 0.5, -0.25 and 0.125 in its first, second and third channel.
    QTest::newRow("stereo kept") << 2 << 44100 << 100 << 100 << 0.5f << -0.25f;
    QTest::newRow("mono on both sides") << 1 << 44100 << 100 << 100 << 0.5f << 0.5f;
    // (0.5 - 0.25 + 0.125) / 3 is 0.125, heard on both sides.
    QTest::newRow("three channels averaged") << 3 << 44100 << 100 << 100 << 0.125f << 0.125f;
    QTest::newRow("22.05 kHz doubled") << 2 << 22050 << 100 << 200 << 0.5f << -0.25f;
    // 480 frames at 48 kHz last 10 ms, which is 441 frames at 44.1 kHz.
    QTest::newRow("48 kHz shortened") << 2 << 48000 << 480 << 441 << 0.5f << -0.25f;
  }
  void convertsToTheMixerFormat() {
    QFETCH(int, channels);
    QFETCH(int, sampleRate);
    QFETCH(int, frames);
    QFETCH(int, mixerFrames);
    QFETCH(float, left);
    QFETCH(float, right);
    // One value for each channel; a row with more than three channels needs more values here, or
    // the loop below reads past the end.
    const float channelValues[] = {0.5f, -0.25f, 0.125f};
    std::vector<float> interleaved;
    for (int f = 0; f < frames; ++f) {
      // Each channel is constant, so resampling may change the number of frames but not their
      // values. The shape of a changing signal is checked in resamplingFollowsTheWaveform.
      for (int c = 0; c < channels; ++c) interleaved.push_back(channelValues[c]);
    }
    const SoundStream stream = SoundStream::fromBytes(makeWav(channels, sampleRate, interleaved));
    QVERIFY2(!stream.isNull(), qPrintable(stream.error()));
    QCOMPARE(stream.frames(), std::size_t(mixerFrames));
    for (std::size_t f = 0; f < stream.frames(); ++f) {
      QCOMPARE(stream.samples()[2 * f], left);
      QCOMPARE(stream.samples()[2 * f + 1], right);
    }
  }

  void resamplingFollowsTheWaveform() {
    // A ramp at 22.05 kHz: the frames between two stored ones lie halfway between them.
    const std::vector<float> ramp = {0.0f, 0.25f, 0.5f};
    const SoundStream stream = SoundStream::fromBytes(makeWav(1, 22050, ramp));
    QVERIFY2(!stream.isNull(), qPrintable(stream.error()));
    // Three frames become six. 0.125 lies halfway between 0 and 0.25; the last frame has no
    // successor to blend with, so 0.5 is repeated.
    const std::vector<float> left = {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.5f};
    QCOMPARE(stream.frames(), left.size());
    for (std::size_t f = 0; f < left.size(); ++f) QCOMPARE(stream.samples()[2 * f], left[f]);
  }

  void anEmptySoundIsAStreamWithoutFrames() {
    // A proper WAV that holds no samples decodes without error, unlike the "no bytes" row below.
    const SoundStream stream = SoundStream::fromBytes(makeWav(2, 44100, {}));
    QVERIFY2(!stream.isNull(), qPrintable(stream.error()));
    QCOMPARE(stream.frames(), std::size_t(0));
  }

  void unreadableBytesGiveANullStreamThatSaysWhy_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("random bytes") << randomBytes(4096) << "Could not decode the sound";
    QTest::newRow("no bytes") << QByteArray() << "Could not decode the sound";
    QTest::newRow("a cut WAV header") << makeSteadyWav(44100, 100, 0.5f).left(20) << "Could not decode the sound";
    // The explicit length keeps the zero bytes of the literal.
    QTest::newRow("an Ogg page of nothing") << QByteArray("OggS\0\2\0\0\0\0\0\0\0\0", 14)
                                            << "Could not decode the sound";
    // Ten minutes is the longest; this one lasts a little over at a low rate, so it is small.
    QTest::newRow("too long") << makeSteadyWav(1000, 601 * 1000, 0.0f) << "longer than 600 seconds";
  }
  void unreadableBytesGiveANullStreamThatSaysWhy() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const SoundStream stream = SoundStream::fromBytes(bytes);
    QVERIFY(stream.isNull());
    QVERIFY2(stream.error().contains(reason), qPrintable(stream.error()));
    // A null stream can still be asked for its frames and samples, and gives none.
    QCOMPARE(stream.frames(), std::size_t(0));
    QVERIFY(stream.samples().empty());
  }

  void aFileThatCannotBeReadNamesItself_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("create");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("corrupt") << randomBytes(512) << true;
  }
  void aFileThatCannotBeReadNamesItself() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, create);
    QTemporaryDir dir;
    // The full path must turn up in the error, whether the file is missing or cannot be decoded.
    const QString path = dir.filePath("sfx_broken.wav");
    if (create) {
      // Scoped to this block so that the file is flushed and closed before fromFile() reads it.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    const SoundStream stream = SoundStream::fromFile(path);
    QVERIFY(stream.isNull());
    QVERIFY2(stream.error().contains(path), qPrintable(stream.error()));
  }
};

QTEST_GUILESS_MAIN(SoundStreamTest)
#include "SoundStreamTest.moc"
