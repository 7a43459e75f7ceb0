/*
 * Drives an AnimatedHealthBar through the FrameClock it is built on. Most tests call clock.step()
 * by hand, which makes the elapsed time exact; one starts the clock for real and waits in the
 * event loop. A run begins with updateHealth(), moves by speed times dt in each frame, and ends in
 * a frame that finds the bar already at its target. Writing current_health directly moves the
 * value without redrawing the text.
 */
#include "window/options/AnimatedHealthBar.h"

#include <QTest>

#include "platform/FrameClock.h"

class HealthTest : public QObject {
  Q_OBJECT

 private slots:
  void startsAt35AndStill() {
    FrameClock clock;
    AnimatedHealthBar bar(clock);
    QCOMPARE(bar.current_health, 35.0);
    QCOMPARE(bar.update_health_to, 35.0);
    QCOMPARE(bar.speed, 30.0);
    QCOMPARE(bar.text(), QStringLiteral("35"));
    QVERIFY(!bar.moving());
  }

  // An idle frame clock stops; a bar that starts moving wakes it, and it stops again once
  // the bar has reached its target. Frames come by themselves: nothing steps the clock here.
  void anIdleClockWakesForTheBarAndStopsAfterIt() {
    FrameClock clock;
    clock.start();
    AnimatedHealthBar bar(clock);
    QVERIFY(!clock.running());
    // At 200 points per second the ten points from 35 to 45 take 0.05 seconds, which keeps the
    // real-time wait short.
    bar.speed = 200.0;
    bar.updateHealth(45.0);
    QVERIFY(clock.running());
    QTRY_COMPARE(bar.current_health, 45.0);
    QTRY_VERIFY(!bar.moving());
    QTRY_VERIFY(!clock.running());

    bar.updateHealth(40.0);
    QVERIFY(clock.running());
    QTRY_COMPARE(bar.text(), QStringLiteral("40"));
    QTRY_VERIFY(!clock.running());
  }

  void glidesOnTheFrameClock_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("dt");
    QTest::addColumn<QList<double>>("values");  // after each frame
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("up at 30") << 35.0 << 100.0 << 30.0 << 1.0 << QList<double>{65, 95, 100, 100}
                              << QStringList{"65", "95", "100", "100"};
    // Each frame moves 30 / 60 = 0.5 points, so 99.5 still reads "100" and 98.5 still reads "99".
    QTest::newRow("down to 1 rounds up") << 100.0 << 1.0 << 30.0 << (1.0 / 60.0)
                                         << QList<double>{99.5, 99.0, 98.5} << QStringList{"100", "99", "99"};
    // Five seconds at 30 would cover 150 points; the step is cut at the target instead of passing
    // it.
    QTest::newRow("a long frame stops at the target") << 10.0 << 1.0 << 30.0 << 5.0 << QList<double>{1, 1}
                                                      << QStringList{"1", "1"};
    QTest::newRow("a sliver above nothing shows 1") << 20.0 << 0.4 << 30.0 << 1.0 << QList<double>{0.4, 0.4}
                                                    << QStringList{"1", "1"};
    // 20 - 15 leaves 5, and the next 15 would pass zero. The bar prints DEAD at 0, where
    // health_rule::number gives "0".
    QTest::newRow("down to nothing shows DEAD") << 20.0 << 0.0 << 30.0 << 0.5 << QList<double>{5, 0}
                                                << QStringList{"5", "DEAD"};
  }

  void glidesOnTheFrameClock() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, speed);
    QFETCH(double, dt);
    QFETCH(QList<double>, values);
    QFETCH(QStringList, labels);

    FrameClock clock;
    AnimatedHealthBar bar(clock);
    // Value and speed are set before updateHealth(), so the first step already runs from the row's
    // start at the row's speed.
    bar.current_health = from;
    bar.speed = speed;
    bar.updateHealth(to);
    for (qsizetype i = 0; i < values.size(); ++i) {
      clock.step(dt);
      QCOMPARE(bar.current_health, values[i]);
      QCOMPARE(bar.value(), values[i]);
      QCOMPARE(bar.text(), labels[i]);
      QCOMPARE(bar.fillColor(), bar.getHealthbarColor());
    }
  }

  // 100 to 1 at 30 points per second takes 3.3 seconds.
  void aFullRunTakesItsTime() {
    FrameClock clock;
    AnimatedHealthBar bar(clock);
    bar.current_health = 100;
    bar.updateHealth(1);
    int frames = 0;
    // Each frame takes 3 points off, so the 99 points need 33 frames. The limit of 1000 turns a
    // bar that never arrives into a failed comparison, not an endless loop.
    while (bar.current_health > 1.0 && frames < 1000) {
      clock.step(0.1);
      ++frames;
    }
    QCOMPARE(frames, 33);
  }

  // Idle again in the first frame that begins at the target; that frame still draws.
  void stopsTheFrameAfterItArrives() {
    FrameClock clock;
    AnimatedHealthBar bar(clock);
    bar.updateHealth(50);
    // The 15 points from 35 to 50 need half a second, so this frame arrives, yet the bar counts as
    // moving until the next one.
    clock.step(1.0);
    QCOMPARE(bar.current_health, 50.0);
    QVERIFY(bar.moving());
    clock.step(1.0);
    QVERIFY(!bar.moving());
    QCOMPARE(bar.text(), QStringLiteral("50"));
    clock.step(1.0);
    QCOMPARE(bar.current_health, 50.0);
  }

  void aTargetEqualToTheValueStopsAndRedrawsNextFrame() {
    FrameClock clock;
    AnimatedHealthBar bar(clock);
    bar.current_health = 70;  // not drawn yet
    bar.updateHealth(70);
    QVERIFY(bar.moving());
    QCOMPARE(bar.text(), QStringLiteral("35"));
    clock.step(0.1);
    QVERIFY(!bar.moving());
    QCOMPARE(bar.text(), QStringLiteral("70"));
  }

  void aNewTargetWhileMovingGoesOnFromTheValue() {
    FrameClock clock;
    AnimatedHealthBar bar(clock);
    bar.updateHealth(100);
    clock.step(0.5);
    QCOMPARE(bar.current_health, 50.0);
    bar.updateHealth(0);
    // 35 rose by 15 to 50 in the first half second; the new target takes 15 off again, with no
    // jump to 100 first.
    clock.step(0.5);
    QCOMPARE(bar.current_health, 35.0);
  }
};

QTEST_MAIN(HealthTest)
#include "HealthTest.moc"
