/*
 * Checks the video player by stepping its clock by hand, so that play time is exact; only the test
 * of the running clock waits for real time. One clip with a different solid colour in each frame
 * is written before the tests start. Since the frames follow the order of the colour list, the
 * index of the colour on show is the frame number. The tests compare that number, and the counts
 * of the player's signals, with the time stepped so far.
 */
#include "platform/video/VideoPlayer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "TestVideo.h"
#include "platform/FrameClock.h"

namespace {

// Used both to encode the clip and to work out which frame is due, so the two cannot drift apart.
constexpr int kFramesPerSecond = 4;

// Which of the test colours the player shows, or -1.
int shownColour(const VideoPlayer& player) {
  if (player.currentFrame().isNull()) return -1;
  const QColor got = player.currentFrame().pixelColor(0, 0);
  const std::vector<QColor> colours = testColours();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // At most one colour can match: any two in the list differ by 150 or more in some channel. One
    // pixel is enough, as the whole frame has its colour.
    if (nearColour(got, colours[i])) return int(i);
  }
  return -1;
}

}  // namespace

class VideoPlayerTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir _dir;
  QString _clip;  // eight frames at four a second: two seconds

 private slots:
  // Qt Test runs this once, before the first test.
  void initTestCase() {
    _clip = _dir.filePath("clip.ogv");
    QVERIFY(writeTestFile(_clip, makeTestVideo(solidFrames(testColours()), kFramesPerSecond).bytes));
  }

  // Whatever the tick length, the frame shown is the one due at the time played so far.
  void theFrameFollowsTheClock_data() {
    QTest::addColumn<double>("tick");
    QTest::newRow("60 ticks a second") << 1.0 / 60.0;
    QTest::newRow("eighth-second ticks") << 0.125;
    // At 0.3 s a step some frames are passed over: 1.2 s shows frame 4 and 1.5 s shows frame 6.
    QTest::newRow("ticks longer than a frame") << 0.3;
  }
  void theFrameFollowsTheClock() {
    QFETCH(double, tick);
    FrameClock clock;
    VideoPlayer player(clock);
    QVERIFY2(player.open(_clip), qPrintable(player.error()));
    QSignalSpy finished(&player, &VideoPlayer::finished);
    player.play();
    // play() shows the first frame at once, before the clock moves.
    QCOMPARE(shownColour(player), 0);
    double played = 0.0;
    // Stops one tick short of the clip's two seconds; the small margin keeps rounding from adding
    // a tick that would already end it.
    for (int i = 1; played + tick < 2.0 - 1e-9; ++i) {
      clock.step(tick);
      // Multiplied, not summed, so rounding errors do not pile up over many ticks.
      played = i * tick;
      QVERIFY(player.playing());
      // Fifteen ticks of 1/60 s make 0.25 s, where frame 1 is due; the margin guards against a
      // product just below 1.
      QCOMPARE(shownColour(player), int(std::floor(played * kFramesPerSecond + 1e-9)));
    }
    QCOMPARE(finished.count(), 0);
    // This tick reaches or passes two seconds. The last picture stays, and later ticks must not
    // signal the end again.
    clock.step(tick);
    QVERIFY(!player.playing());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(shownColour(player), 7);
    clock.step(1.0);
    QCOMPARE(finished.count(), 1);
  }

  void frameChangedComesOncePerNewFrame() {
    FrameClock clock;
    VideoPlayer player(clock);
    QVERIFY(player.open(_clip));
    QSignalSpy changed(&player, &VideoPlayer::frameChanged);
    player.play();
    QCOMPARE(changed.count(), 1);
    clock.step(0.125);
    QCOMPARE(changed.count(), 1);
    clock.step(0.125);
    QCOMPARE(changed.count(), 2);
    // The time is now 0.85 s, and 0.85 * 4 = 3.4 gives frame 3; frame 2 is passed over without a
    // signal.
    clock.step(0.6);  // three frames later, one signal
    QCOMPARE(changed.count(), 3);
    QCOMPARE(shownColour(player), 3);
  }

  void aLoopingPlayerStartsAgainWithoutFinishing() {
    FrameClock clock;
    VideoPlayer player(clock);
    QVERIFY(player.open(_clip));
    player.setLoop(true);
    QSignalSpy finished(&player, &VideoPlayer::finished);
    player.play();
    // Exactly one clip length, which already counts as the start of the next pass.
    clock.step(2.0);
    QCOMPARE(shownColour(player), 0);
    clock.step(0.25);
    QCOMPARE(shownColour(player), 1);
    // 0.25 + 10.25 = 10.5 s; five passes of 2 s leave 0.5 s, which is frame 2.
    clock.step(10.0 + 0.25);  // five passes at once, then one frame on
    QCOMPARE(shownColour(player), 2);
    QVERIFY(player.playing());
    QCOMPARE(finished.count(), 0);
  }

  // The screens play a video again at its end when animations are on.
  void playingAgainAfterTheEndStartsAtTheFirstFrame() {
    FrameClock clock;
    VideoPlayer player(clock);
    QVERIFY(player.open(_clip));
    int ends = 0;
    // play() is called from inside the signal, so the player must have finished its own ending
    // before it emits. The counter lets only the first end start it again.
    connect(&player, &VideoPlayer::finished, this, [&] {
      if (++ends < 2) player.play();
    });
    player.play();
    clock.step(2.0);
    QCOMPARE(ends, 1);
    QVERIFY(player.playing());
    QCOMPARE(shownColour(player), 0);
    clock.step(0.5);
    QCOMPARE(shownColour(player), 2);
    clock.step(1.5);
    QCOMPARE(ends, 2);
    QVERIFY(!player.playing());
  }

  void aStoppedPlayerKeepsItsPictureAndIgnoresTheClock() {
    FrameClock clock;
    VideoPlayer player(clock);
    QVERIFY(player.open(_clip));
    QSignalSpy finished(&player, &VideoPlayer::finished);
    player.play();
    clock.step(0.5);
    player.stop();
    // Five seconds would run past the end if a stopped player still counted them.
    clock.step(5.0);
    QCOMPARE(shownColour(player), 2);
    QCOMPARE(finished.count(), 0);
    // Stopping keeps the picture; closing drops it and leaves nothing to play.
    player.close();
    QVERIFY(player.currentFrame().isNull());
    player.play();
    QVERIFY(!player.playing());
  }

  // An open player that does not play asks the clock for no frames.
  void theClockRunsForThePlayerOnlyWhileItPlays() {
    FrameClock clock;
    clock.start();
    VideoPlayer player(clock);
    QVERIFY(player.open(_clip));
    QVERIFY(!clock.running());
    player.play();
    QVERIFY(clock.running());
    player.stop();
    // Retried, since the clock may stop a little after the player does.
    QTRY_VERIFY(!clock.running());
    player.play();
    QVERIFY(clock.running());
    QSignalSpy finished(&player, &VideoPlayer::finished);
    // Here the clock runs by itself: the clip takes two seconds, and 5000 ms only bounds the wait.
    QVERIFY(finished.wait(5000));
    QTRY_VERIFY(!clock.running());
  }

  void aVideoThatCannotBeReadDoesNotPlay() {
    const QString path = _dir.filePath("not-a-video.ogv");
    QVERIFY(writeTestFile(path, QByteArray(1000, 'x')));
    FrameClock clock;
    VideoPlayer player(clock);
    QSignalSpy changed(&player, &VideoPlayer::frameChanged);
    QVERIFY(!player.open(path));
    QVERIFY(!player.error().isEmpty());
    player.play();
    clock.step(1.0);
    QVERIFY(!player.playing());
    QVERIFY(player.currentFrame().isNull());
    // Neither the failed open nor the play and step after it may announce a frame.
    QCOMPARE(changed.count(), 0);
  }
};

QTEST_GUILESS_MAIN(VideoPlayerTest)
#include "VideoPlayerTest.moc"
