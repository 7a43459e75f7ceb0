// The turn clock on its own: set from the seconds gone, expiry at once when none are left,
// the side's colours and a full bar, and a bar that stops.
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "ingame/battle/TurnClock.h"
#include "platform/FrameClock.h"

// Runs a TurnClock on a bare progress bar, with a FrameClock that the tests step by hand. ready()
// turns the seconds gone into the seconds left of 60 and starts the countdown, or signals expiry
// if none are left. The countdown itself runs in real time, and a stepped frame brings the bar
// back in line with it.
class TurnClockTest : public QObject {
  Q_OBJECT
 private slots:
  void readySetsTheSecondsLeft_data();
  void readySetsTheSecondsLeft();
  void coloursFollowTheSide_data();
  void coloursFollowTheSide();
  void barFollowsItsTimerUntilStopped();
};

void TurnClockTest::readySetsTheSecondsLeft_data() {
  QTest::addColumn<double>("elapsed");
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("expiries");
  // The seconds left are 60 minus the seconds gone, kept within 0 and 60: 65 gone gives 0 and not
  // -5, and -30 gives 60 and not 90.
  QTest::newRow("20 s gone") << 20.0 << 40 << 0;
  QTest::newRow("none gone") << 0.0 << 60 << 0;
  QTest::newRow("59 s gone") << 59.0 << 1 << 0;
  QTest::newRow("exactly 60") << 60.0 << 0 << 1;
  QTest::newRow("65 s gone") << 65.0 << 0 << 1;
  QTest::newRow("a clock ahead of the server") << -30.0 << 60 << 0;
}

void TurnClockTest::readySetsTheSecondsLeft() {
  QFETCH(double, elapsed);
  QFETCH(int, left);
  QFETCH(int, expiries);
  FrameClock frames;
  QProgressBar bar;
  TurnClock clock(bar, frames);
  QSignalSpy expired(&clock, &TurnClock::expired);
  clock.ready(elapsed);
  // No event loop runs between ready() and this line, so the expiry has to come from within
  // ready() itself.
  QCOMPARE(expired.count(), expiries);
  QCOMPARE(qRound(clock.value()), left);
  QCOMPARE(bar.value(), left);
  QCOMPARE(clock.elapsedShown(), 60 - left);
  QCOMPARE(clock.timer().isActive(), left > 0);
}

void TurnClockTest::coloursFollowTheSide_data() {
  QTest::addColumn<QString>("who");
  QTest::addColumn<QString>("fill");
  QTest::addColumn<QString>("border");
  QTest::newRow("own turn") << "user" << "#c02222" << "#e23232";
  QTest::newRow("enemy turn") << "enemy" << "#22c090" << "#32e2c7";
}

void TurnClockTest::coloursFollowTheSide() {
  QFETCH(QString, who);
  QFETCH(QString, fill);
  QFETCH(QString, border);
  FrameClock frames;
  QProgressBar bar;
  TurnClock clock(bar, frames);
  clock.ready(50);
  clock.toggleTimerTurn(who);
  QVERIFY(bar.styleSheet().contains(fill));
  QVERIFY(bar.styleSheet().contains(border));
  // Only 10 s are left after ready(50), yet the change of side fills the bar to 60. The countdown
  // is not restarted, as the value of 10 after one frame shows.
  QCOMPARE(bar.value(), 60);
  // The next frame lets the bar follow the timer again.
  frames.step(1.0 / 60);
  QCOMPARE(qRound(clock.value()), 10);
}

void TurnClockTest::barFollowsItsTimerUntilStopped() {
  FrameClock frames;
  QProgressBar bar;
  TurnClock clock(bar, frames);
  QSignalSpy expired(&clock, &TurnClock::expired);
  // Leaves 0.3 s, which really elapse while qWaitFor runs the event loop.
  clock.ready(59.7);
  QVERIFY(QTest::qWaitFor([&] { return expired.count() == 1; }, 5000));
  frames.step(1.0 / 60);
  QCOMPARE(clock.value(), 0.0);
  QCOMPARE(bar.value(), 0);
  clock.ready(20);
  // If the countdown were still running, the 50 ms wait and the frame after it would lower the
  // value, so the exact comparison below would fail.
  clock._stop();
  const double kept = clock.value();
  QTest::qWait(50);
  frames.step(1.0 / 60);
  QCOMPARE(clock.value(), kept);
}

QTEST_MAIN(TurnClockTest)
#include "TurnClockTest.moc"
