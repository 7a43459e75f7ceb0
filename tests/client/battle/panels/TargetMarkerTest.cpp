// Target markers and usage markers over the six panels, by the skill's target mask, the
// characters' health, "dta" and the invulnerability of the opponent's characters.
#include <QtTest>

#include <memory>

#include "PanelFixture.h"
#include "ingame/battle/panels/EnemyCharacterPanel.h"
#include "ingame/battle/panels/TargetMask.h"
#include "ingame/battle/panels/UserCharacterPanel.h"

// Checks who gets marked for a target mask, first in the decoding alone and then on real panels.
// markers() builds six panels, slots 0-2 for the player's side and 3-5 for the enemies, gives them
// all the same health and "dta", and then aims the mask at the slots it decodes to. Two results
// are kept apart: the target marker set by highlight() and the usage icon returned by
// newUseEffect(), since an invulnerable enemy can have the first without the second.
class TargetMarkerTest : public QObject {
  Q_OBJECT
 private slots:
  void maskDecodes_data();
  void maskDecodes();
  void markers_data();
  void markers();
};

using Slots = QList<int>;

void TargetMarkerTest::maskDecodes_data() {
  QTest::addColumn<qint64>("mask");
  QTest::addColumn<bool>("decodes");
  QTest::addColumn<Slots>("panels");
  // Bit n stands for slot n and the list runs from the highest slot down: 56 = 32 + 16 + 8 gives
  // 5, 4, 3.
  QTest::newRow("56: the three enemies") << qint64(56) << true << Slots{5, 4, 3};
  QTest::newRow("7: the three own") << qint64(7) << true << Slots{2, 1, 0};
  QTest::newRow("9: own 1 and enemy 1") << qint64(9) << true << Slots{3, 0};
  // A mask of 0 is valid and names nobody, which differs from 64 and -1: they lie outside the six
  // bits and give no value at all.
  QTest::newRow("0: nobody") << qint64(0) << true << Slots{};
  QTest::newRow("64: nothing") << qint64(64) << false << Slots{};
  QTest::newRow("-1: nothing") << qint64(-1) << false << Slots{};
}

void TargetMarkerTest::maskDecodes() {
  QFETCH(qint64, mask);
  QFETCH(bool, decodes);
  QFETCH(Slots, panels);
  const std::optional<QList<int>> targets = target_mask::decode(mask);
  QCOMPARE(targets.has_value(), decodes);
  // The optional is read only for rows that expect a value; had it been empty, the comparison
  // above would already have left the function.
  if (decodes) QCOMPARE(*targets, panels);
}

void TargetMarkerTest::markers_data() {
  QTest::addColumn<qint64>("mask");
  QTest::addColumn<int>("health");
  QTest::addColumn<bool>("dta");
  QTest::addColumn<QString>("invulnerability");  // the enemies' subeffects' kinds, JSON
  QTest::addColumn<Slots>("marked");
  QTest::addColumn<Slots>("usage");
  const QString none = "[]";
  QTest::newRow("56, alive") << qint64(56) << 100 << true << none << Slots{3, 4, 5} << Slots{3, 4, 5};
  QTest::newRow("7, alive") << qint64(7) << 100 << true << none << Slots{0, 1, 2} << Slots{0, 1, 2};
  QTest::newRow("9, alive") << qint64(9) << 100 << true << none << Slots{0, 3} << Slots{0, 3};
  QTest::newRow("0") << qint64(0) << 100 << true << none << Slots{} << Slots{};
  QTest::newRow("64") << qint64(64) << 100 << true << none << Slots{} << Slots{};
  // 63 sets all six bits, so health and "dta" alone decide this row and the next.
  QTest::newRow("63, dead, not targetable") << qint64(63) << 0 << false << none << Slots{} << Slots{};
  QTest::newRow("63, dead, targetable") << qint64(63) << 0 << true << none << Slots{0, 1, 2, 3, 4, 5}
                                        << Slots{0, 1, 2, 3, 4, 5};
  // The target marker stays on the invulnerable enemy while the usage icon is refused.
  QTest::newRow("8, enemy-invulnerable") << qint64(8) << 100 << true << R"(["enemy"])" << Slots{3} << Slots{};
  QTest::newRow("8, all-invulnerable") << qint64(8) << 100 << true << R"(["all"])" << Slots{3} << Slots{};
  // The same kind under mask 16 does not hold the usage icon back, so the refusal depends on the
  // mask as well as on the panel's kinds.
  QTest::newRow("16, enemy-invulnerable") << qint64(16) << 100 << true << R"(["enemy"])" << Slots{4} << Slots{4};
  QTest::newRow("8, dead targetable, invulnerable") << qint64(8) << 0 << true << R"(["team"])" << Slots{3} << Slots{};
}

void TargetMarkerTest::markers() {
  QFETCH(qint64, mask);
  QFETCH(int, health);
  QFETCH(bool, dta);
  QFETCH(QString, invulnerability);
  QFETCH(Slots, marked);
  QFETCH(Slots, usage);
  PanelFixture fixture;
  // Declared after the fixture, so the panels are destroyed while the services still exist.
  std::vector<std::unique_ptr<CharacterPanel>> panels;
  for (int slot = 0; slot < 6; ++slot) {
    if (slot < 3) {
      panels.push_back(std::make_unique<UserCharacterPanel>());
    } else {
      panels.push_back(std::make_unique<EnemyCharacterPanel>());
    }
    panels.back()->init(PanelFixture::kCharacter, nullptr);
    wire::Json member = PanelFixture::member(health);
    member["dta"] = dta;
    if (slot >= 3) {
      wire::Json shield = PanelFixture::effect(1, "Shield");
      // The kinds go into the one subeffect of the effect; "[]" leaves the enemy with an icon but
      // no invulnerability.
      shield["subeffects"][0]["invulnerability"] = wire::Json::parse(invulnerability.toStdString());
      member["effects"] = {shield};
    }
    panels.back()->updateCharacterState(member);
  }
  // Members at health 0 count as dead once their bars have run down and been drawn, so the frames
  // must pass before any panel is highlighted.
  fixture.frames();
  Slots shownMarked;
  Slots shownUsage;
  const std::optional<QList<int>> targets = target_mask::decode(mask);
  // A mask that does not decode gives an empty list here, so no panel is touched and both results
  // stay empty.
  for (int slot : targets.value_or(QList<int>{})) {
    CharacterPanel& panel = *panels[slot];
    panel.highlight(mask);
    if (panel.newUseEffect(1, 0, {QStringLiteral("[b]- This skill will be used on this character.[/b]")}, mask)) {
      shownUsage.append(slot);
    }
  }
  for (int slot = 0; slot < 6; ++slot) {
    if (panels[slot]->targetShown()) shownMarked.append(slot);
  }
  // The slots were visited from the highest down, as decode() lists them, while the rows are
  // written in rising order. shownMarked is gathered by slot number and needs no sorting.
  std::sort(shownUsage.begin(), shownUsage.end());
  QCOMPARE(shownMarked, marked);
  QCOMPARE(shownUsage, usage);
  // All six are cleared, also those that were not highlighted, before any is checked.
  for (auto& panel : panels) panel->untargettable();
  for (auto& panel : panels) QVERIFY(!panel->targetShown());
}

QTEST_MAIN(TargetMarkerTest)
#include "TargetMarkerTest.moc"
