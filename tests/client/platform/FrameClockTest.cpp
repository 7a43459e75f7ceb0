#include "platform/FrameClock.h"

#include <QSignalSpy>
#include <QTest>

class FrameClockTest : public QObject {
  Q_OBJECT

 private slots:
  void aStepTicksOnceWithTheGivenTime() {
    FrameClock clock;
    QSignalSpy ticks(&clock, &FrameClock::tick);
    clock.step(0.25);
    clock.step(0.5);
    QCOMPARE(ticks.count(), 2);
    QCOMPARE(ticks.at(1).first().toDouble(), 0.5);
    QCOMPARE(clock.frameCount(), quint64{2});
    QVERIFY(!clock.running());
  }

  void aRunningClockTicksWithTheTimeSinceTheLastTick() {
    FrameClock clock;
    clock.setFramesPerSecond(200);
    QSignalSpy ticks(&clock, &FrameClock::tick);
    clock.start();
    QVERIFY(clock.running());
    QTRY_VERIFY(ticks.count() >= 3);
    clock.stop();
    QVERIFY(!clock.running());
    for (const QList<QVariant>& tick : ticks) QVERIFY(tick.first().toDouble() > 0.0);
    QCOMPARE(clock.frameCount(), quint64(ticks.count()));
  }
};

QTEST_GUILESS_MAIN(FrameClockTest)
#include "FrameClockTest.moc"
