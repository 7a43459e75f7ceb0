/*
 * Checks a clock that emits tick with the elapsed seconds, either for a manual step or repeatedly
 * while it runs. Running takes both a call to start and a connected listener. A QSignalSpy
 * connects to tick and so counts as a listener, which makes the order of creating spies and
 * starting the clock matter. QTRY_VERIFY and qWait turn the event loop, which the running clock
 * needs to deliver its frames.
 */
#include "platform/FrameClock.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class FrameClockTest : public QObject {
  Q_OBJECT

 private slots:
  void aStepTicksOnceWithTheGivenTime() {
    FrameClock clock;
    QSignalSpy ticks(&clock, &FrameClock::tick);
    // A step needs no start and no event loop: both ticks are counted as soon as the calls return.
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
    // Frames are counted only when they tick, so the counter and the spy agree.
    QCOMPARE(clock.frameCount(), quint64(ticks.count()));
  }

  // Nothing listens: no frames. The clock comes back with the first listener and goes quiet
  // again once the last one has let go, or has been destroyed without a word.
  void aStartedClockRunsOnlyWhileSomethingListens_data() {
    QTest::addColumn<int>("framesPerSecond");
    QTest::newRow("capped at 60") << 60;
    QTest::newRow("uncapped") << 0;
  }
  void aStartedClockRunsOnlyWhileSomethingListens() {
    QFETCH(int, framesPerSecond);
    FrameClock clock;
    clock.setFramesPerSecond(framesPerSecond);
    clock.start();
    QVERIFY(!clock.running());

    int heard = 0;
    QObject listener;
    QMetaObject::Connection connection =
        connect(&clock, &FrameClock::tick, &listener, [&](double elapsed) { heard += elapsed > 0.0 ? 1 : 0; });
    // Connecting wakes the clock at once, while the stop after a disconnect is polled for because
    // it may come later.
    QVERIFY(clock.running());
    QTRY_VERIFY(heard >= 3);
    disconnect(connection);
    QTRY_VERIFY(!clock.running());
    const quint64 framesWhileIdle = clock.frameCount();
    // At 60 frames per second, 50 ms would hold about three frames, so a clock still running would
    // show.
    QTest::qWait(50);
    QCOMPARE(clock.frameCount(), framesWhileIdle);

    auto shortLived = std::make_unique<QObject>();
    connect(&clock, &FrameClock::tick, shortLived.get(), [&] { ++heard; });
    QVERIFY(clock.running());
    const int before = heard;
    QTRY_VERIFY(heard > before);
    shortLived.reset();
    QTRY_VERIFY(!clock.running());
  }

  void aStoppedClockStaysStillWhateverListens() {
    FrameClock clock;
    QSignalSpy ticks(&clock, &FrameClock::tick);
    QVERIFY(!clock.running());
    clock.start();
    QVERIFY(clock.running());
    clock.stop();
    // A listener that joins after stop must not wake the clock, yet it still hears a manual step.
    QSignalSpy more(&clock, &FrameClock::tick);
    QVERIFY(!clock.running());
    clock.step(0.1);
    QCOMPARE(more.count(), 1);
    QVERIFY(!clock.running());
  }

  // The first frame after a quiet spell carries one frame's time, not the whole spell.
  void theFirstTickAfterAQuietSpellIsOneFrameLong() {
    FrameClock clock;
    clock.setFramesPerSecond(100);
    clock.start();
    QTest::qWait(400);
    QSignalSpy ticks(&clock, &FrameClock::tick);
    QTRY_VERIFY(ticks.count() >= 1);
    // One frame at 100 per second is 10 ms. The limit of 0.3 leaves room for a slow machine but
    // stays below the 0.4 seconds of silence.
    QVERIFY2(ticks.first().first().toDouble() < 0.3, qPrintable(QString::number(ticks.first().first().toDouble())));
  }
};

QTEST_GUILESS_MAIN(FrameClockTest)
#include "FrameClockTest.moc"
