// The tooltip of an effect icon: its lines for every subeffect, the turns text, the width a
// line needs, the tooltip's growth and the stack label.
#include <QtTest>

#include "PanelFixture.h"
#include "ingame/battle/panels/EffectIcon.h"
#include "ingame/battle/panels/EffectLines.h"
#include "ingame/battle/panels/EffectsRow.h"

class EffectTooltipTest : public QObject {
  Q_OBJECT
 private slots:
  void turnsText_data();
  void turnsText();
  void everySubeffect();
  void widthEstimate_data();
  void widthEstimate();
  void stacks_data();
  void stacks();
  void tooltipGrowsAndShows();
};

void EffectTooltipTest::turnsText_data() {
  QTest::addColumn<QString>("turns");  // JSON
  QTest::addColumn<QString>("line");
  // A value between 0 and 1 gets the wording of its own, while 0 itself keeps the counted form;
  // larger fractions are cut, so 2.7 reads as 2.
  QTest::newRow("0.5") << "0.5" << "[b][color=#EE3E34]Ends this turn[/color][/b]";
  QTest::newRow("2") << "2" << "[b][color=#EE3E34]2 turn(s) left[/color][/b]";
  QTest::newRow("2.7") << "2.7" << "[b][color=#EE3E34]2 turn(s) left[/color][/b]";
  QTest::newRow("0") << "0" << "[b][color=#EE3E34]0 turn(s) left[/color][/b]";
  QTest::newRow("text of a number") << R"("3")" << "[b][color=#EE3E34]3 turn(s) left[/color][/b]";
  QTest::newRow("text") << R"("Until dawn")" << "[b][color=#EE3E34]Until dawn turn(s) left[/color][/b]";
}

void EffectTooltipTest::turnsText() {
  QFETCH(QString, turns);
  QFETCH(QString, line);
  // The outer braces make a list holding one subeffect. Its descriptions are empty, so
  // parseLines() returns just the title and the turns line, and the last line is the one under
  // test.
  const wire::Json subeffects = {{{"title", "Burn"}, {"descriptions", wire::Json::array()},
                                  {"turns", wire::Json::parse(turns.toStdString())}}};
  const QStringList lines = effect_lines::parseLines(subeffects);
  QCOMPARE(lines.size(), 2);
  QCOMPARE(lines.last(), line);
}

void EffectTooltipTest::everySubeffect() {
  // The second subeffect has no descriptions and must add two lines, not an empty one between
  // them; the order is title, descriptions, turns, subeffect by subeffect.
  const wire::Json subeffects = wire::Json::parse(
      R"([{"title":"Burn","descriptions":["Takes 10 damage.","Cannot heal."],"turns":2},)"
      R"({"title":"Ward","descriptions":[],"turns":0.5}])");
  QCOMPARE(effect_lines::parseLines(subeffects),
           (QStringList{"[b][color=#FBB350]Burn[/color][/b]", "[b]Takes 10 damage.[/b]", "[b]Cannot heal.[/b]",
                        "[b][color=#EE3E34]2 turn(s) left[/color][/b]", "[b][color=#FBB350]Ward[/color][/b]",
                        "[b][color=#EE3E34]Ends this turn[/color][/b]"}));
}

void EffectTooltipTest::widthEstimate_data() {
  QTest::addColumn<QString>("markup");
  QTest::addColumn<double>("width");
  // "Burn" is 9.2 + 3 * 7.2 = 30.8. In the next row the space and the digit of "Ab 1" count 7.2
  // each, like a small letter.
  QTest::newRow("one capital, three small") << "[b]Burn[/b]" << 30.8;
  QTest::newRow("colour tags add nothing") << "[b][color=#EE3E34]Ab 1[/color][/b]" << 9.2 + 3 * 7.2;
  QTest::newRow("empty") << "[b][/b]" << 0.0;
}

void EffectTooltipTest::widthEstimate() {
  QFETCH(QString, markup);
  QFETCH(double, width);
  QCOMPARE(effect_lines::getTextSizeNeeded(effect_lines::withoutMarkup(markup)), width);
}

void EffectTooltipTest::stacks_data() {
  QTest::addColumn<qint64>("stacks");
  QTest::addColumn<QString>("label");
  QTest::addColumn<int>("shift");
  // The casts are needed: QtTest checks the type of each value against its column, and a plain int
  // does not match qint64.
  QTest::newRow("0") << qint64(0) << "" << 0;
  QTest::newRow("1") << qint64(1) << "" << 0;
  QTest::newRow("2") << qint64(2) << "2" << 0;
  QTest::newRow("12") << qint64(12) << "12" << 3;
  // A negative count shows no label yet still moves it by 3, the same as the two characters of 12.
  QTest::newRow("-1") << qint64(-1) << "" << 3;
}

void EffectTooltipTest::stacks() {
  QFETCH(qint64, stacks);
  QFETCH(QString, label);
  QFETCH(int, shift);
  PanelFixture fixture;
  EffectIcon plain;
  plain.setStacks(1);
  EffectIcon icon;
  icon.setStacks(stacks);
  QCOMPARE(icon.stacksLabel(), label);
  // The position is measured against an icon with one stack, so the test does not depend on where
  // the label sits in the icon. A positive shift is a move to the left.
  QCOMPARE(plain.stacksX() - icon.stacksX(), shift);
}

void EffectTooltipTest::tooltipGrowsAndShows() {
  PanelFixture fixture;
  QWidget screen;
  screen.resize(400, 300);
  EffectsRow row(EffectsRow::Order::NewestLast, &screen);
  row.move(100, 150);
  screen.show();
  wire::Json effect = PanelFixture::effect(1, "Burn");
  EffectIcon* icon = row.newEffect(effect["effect_pic_id"], 3, effect["subeffects"]);
  QVERIFY(icon != nullptr);
  QCOMPARE(icon->stacksLabel(), "3");
  // The fixture's effect has one subeffect with one description: title, description and turns make
  // three lines.
  QCOMPARE(icon->lines().size(), 3);
  // "Takes 10 damage." is the widest: one capital and fifteen other characters.
  QCOMPARE(icon->longest_line_size, 9.2 + 15 * 7.2);
  // The added "More" is 30.8 wide, far below the longest line's 117.2, so what changes is the
  // height, by 16 for one line.
  const int oneLineHigher = icon->descriptionMinimumSize().height();
  icon->insertLine(QStringLiteral("[b]More[/b]"));
  QCOMPARE(icon->descriptionMinimumSize().height() - oneLineHigher, 16);
  QVERIFY(!icon->descriptionShown());
  icon->show_description();
  QVERIFY(icon->descriptionShown());
  icon->hide_description();
  QVERIFY(!icon->descriptionShown());
  // No subeffects, no icon.
  QVERIFY(row.newEffect(1, 1, wire::Json::array()) == nullptr);
}

QTEST_MAIN(EffectTooltipTest)
#include "EffectTooltipTest.moc"
