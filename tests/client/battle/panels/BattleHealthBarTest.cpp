// The battle health bars: speed from the saved option held within 20-150, drawing before
// stepping, "DEAD" only at 0 with a target of 0, and the death and revival calls.
#include <QSignalSpy>
#include <QtTest>

#include "PanelFixture.h"
#include "data/options/OptionsStore.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "platform/FrameClock.h"

// Drives a health bar by hand through the fixture's frame clock and checks its text, colour,
// signals and current_health after each run of frames. A test sets current_health directly, gives
// the target through updateHealth(), then steps the clock, so the size of dt decides how far the
// bar moves. A frame draws the value it finds before moving it, which is why a new value shows up
// one frame late. The two _data() slots feed rows to the slots of the same name.
class BattleHealthBarTest : public QObject {
  Q_OBJECT
 private slots:
  void speed_data();
  void speed();
  void drawsBeforeItSteps();
  void labels_data();
  void labels();
  void revivalFromZero();
};

void BattleHealthBarTest::speed_data() {
  QTest::addColumn<QVariant>("hpSpeed");
  QTest::addColumn<double>("moved");  // in half a second
  // Half a second at the held speed gives the expected move: 5 is raised to 20, so 20 * 0.5 = 10.
  QTest::newRow("5 runs at 20") << QVariant(5) << 10.0;
  QTest::newRow("500 runs at 150") << QVariant(500) << 75.0;
  QTest::newRow("unset runs at 20") << QVariant() << 10.0;
  // The fraction is dropped before the speed is used: 75 * 0.5 = 37.5, where 75.9 would give
  // 37.95.
  QTest::newRow("75.9 runs at 75") << QVariant(75.9) << 37.5;
}

void BattleHealthBarTest::speed() {
  QFETCH(QVariant, hpSpeed);
  QFETCH(double, moved);
  PanelFixture fixture;
  OptionsStore& options = fixture.services().optionsStore();
  // An invalid QVariant is the "unset" row and is stored as a null value, which has to fall back
  // to the lowest speed.
  options.set("hpSpeed", hpSpeed.isValid() ? wire::Json(hpSpeed.toDouble()) : wire::Json());
  BattleHealthBar bar(BattleHealthBar::Form::Face, fixture.services().frameClock());
  bar.current_health = 0;
  bar.updateHealth(100);
  fixture.frames(1, 0.5);
  QCOMPARE(bar.current_health, moved);
}

void BattleHealthBarTest::drawsBeforeItSteps() {
  PanelFixture fixture;
  BattleHealthBar bar(BattleHealthBar::Form::Face, fixture.services().frameClock());
  QSignalSpy dead(&bar, &BattleHealthBar::dead);
  bar.updateHealth(0);
  // The default frame lasts 10 s, so even at 20 a second the bar could cover 200 and reaches 0 in
  // this one step.
  fixture.frames(1);
  QCOMPARE(bar.text(), "35");  // drawn, then stepped to 0
  QCOMPARE(bar.current_health, 0.0);
  // Being at 0 is not enough for the signal: it comes with the frame that draws "DEAD".
  QCOMPARE(dead.size(), 0);
  fixture.frames(1);
  QCOMPARE(bar.text(), "DEAD");
  QCOMPARE(dead.size(), 1);
  QVERIFY(!bar.moving());
  QCOMPARE(bar.fillColor(), QColor(0xff, 0x00, 0x00));
}

void BattleHealthBarTest::labels_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<double>("current");
  QTest::addColumn<double>("target");
  QTest::addColumn<QString>("label");
  const int face = int(BattleHealthBar::Form::Face);
  const int render = int(BattleHealthBar::Form::Render);
  // Fractions round up, so a character with 0.4 left does not read as 0.
  QTest::newRow("0.4 shows 1") << face << 0.4 << 0.4 << "1";
  QTest::newRow("0 on the way up") << face << 0.0 << 50.0 << "0";
  QTest::newRow("0 at 0") << face << 0.0 << 0.0 << "DEAD";
  QTest::newRow("render, 0 at 0") << render << 0.0 << 0.0 << "[center]DEAD[/center]";
  QTest::newRow("render, 99.5") << render << 99.5 << 99.5 << "[center]100[/center]";
}

void BattleHealthBarTest::labels() {
  QFETCH(int, form);
  QFETCH(double, current);
  QFETCH(double, target);
  QFETCH(QString, label);
  PanelFixture fixture;
  BattleHealthBar bar(BattleHealthBar::Form(form), fixture.services().frameClock());
  bar.current_health = current;
  bar.updateHealth(target);
  // With dt at 0 the bar draws but cannot move, so the label belongs to exactly the current and
  // target values of the row.
  fixture.frames(1, 0.0);
  QCOMPARE(bar.text(), label);
}

void BattleHealthBarTest::revivalFromZero() {
  PanelFixture fixture;
  BattleHealthBar bar(BattleHealthBar::Form::Face, fixture.services().frameClock());
  QSignalSpy dead(&bar, &BattleHealthBar::dead);
  QSignalSpy alive(&bar, &BattleHealthBar::alive);
  bar.current_health = 0;
  bar.updateHealth(50);
  fixture.frames(1, 0.1);
  QCOMPARE(bar.text(), "0");
  QCOMPARE(alive.size(), 1);
  // Together with the first frame this makes 2.1 s, so the fixture's default speed must be at
  // least 24 a second to cover the 50; the lowest speed of 20 would stop at 42.
  fixture.frames(20, 0.1);
  QCOMPARE(dead.size(), 0);
  QCOMPARE(bar.current_health, 50.0);
}

QTEST_MAIN(BattleHealthBarTest)
#include "BattleHealthBarTest.moc"
