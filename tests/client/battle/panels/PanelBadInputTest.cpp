// Malformed team members never crash a panel: it shows what it can and keeps the rest.
#include <QtTest>

#include "PanelFixture.h"
#include "data/skills/Skill.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "ingame/battle/panels/EffectIcon.h"
#include "ingame/battle/panels/EnemyCharacterPanel.h"
#include "ingame/battle/panels/SkillButton.h"
#include "ingame/battle/panels/UserCharacterPanel.h"

// Sends broken states to panels that already work and checks what they keep. malformedMembers()
// first applies a good member at health 80, then a good one at 100 with some keys replaced, so the
// expected health tells whether the second state's value was used, held to 0-100 or passed over.
// The other tests cover sheer size and a character the catalog does not have. Part of the check is
// simply that the calls return.
class PanelBadInputTest : public QObject {
  Q_OBJECT
 private slots:
  void malformedMembers_data();
  void malformedMembers();
  void hugeEffectList();
  void unknownCharacter();
};

void PanelBadInputTest::malformedMembers_data() {
  QTest::addColumn<QString>("patch");  // members replacing those of a good member, JSON
  QTest::addColumn<double>("health");  // the bars' target afterwards
  QTest::addColumn<int>("icons");
  // Numbers outside the range are held to its ends: 150 becomes 100 and -20 becomes 0.
  QTest::newRow("health above 100") << R"({"health": 150})" << 100.0 << 0;
  QTest::newRow("health below 0") << R"({"health": -20})" << 0.0 << 0;
  // A health that is not a number leaves the target at the 80 of the earlier good state, and so
  // does the null of the next row.
  QTest::newRow("health a text") << R"({"health": "full"})" << 80.0 << 0;
  QTest::newRow("health missing") << R"({"health": null})" << 80.0 << 0;
  QTest::newRow("skills short") << R"({"skills": [{"id_skill": 2}]})" << 100.0 << 0;
  QTest::newRow("skills not a list") << R"({"skills": 7})" << 100.0 << 0;
  QTest::newRow("skill entries of the wrong kind")
      << R"({"skills": [3, null, {"id_skill": "x"}, {"id_skill": 4, "chakra": [1], "canUse": "yes"}]})" << 100.0 << 0;
  QTest::newRow("unknown skill id") << R"({"skills": [{"id_skill": 424242}]})" << 100.0 << 0;
  QTest::newRow("effects not a list") << R"({"effects": {"a": 1}})" << 100.0 << 0;
  // One icon is expected from four entries: two are no objects, the third has a text for its
  // subeffects, and the last has a list with an object in it. Its unknown picture, its huge stack
  // count and the 7 in the list do not cost it the icon.
  QTest::newRow("effects of the wrong kind")
      << R"({"effects": [1, "two", {"effect_pic_id": "x", "stacks": "many", "subeffects": "none"},)"
         R"({"effect_pic_id": 999999, "stacks": 1e300, "subeffects": [7, {"title": 3, "descriptions": "d",)"
         R"("turns": [1]}]}]})"
      << 100.0 << 1;
  QTest::newRow("tr, tbr and dta of the wrong kind") << R"({"tr": "two", "tbr": {"a": 1}, "dta": "maybe"})" << 100.0
                                                     << 0;
  QTest::newRow("huge transform") << R"({"tr": 1e15, "tbr": -4})" << 100.0 << 0;
}

void PanelBadInputTest::malformedMembers() {
  QFETCH(QString, patch);
  QFETCH(double, health);
  QFETCH(int, icons);
  PanelFixture fixture;
  UserCharacterPanel own;
  EnemyCharacterPanel enemy;
  // Both kinds of panel run through the base class with the same expectations; the fixture is
  // shared, so one frames() call serves whichever panel is current.
  for (CharacterPanel* panel : std::initializer_list<CharacterPanel*>{&own, &enemy}) {
    panel->init(PanelFixture::kCharacter, nullptr);
    panel->updateCharacterState(PanelFixture::member(80));
    wire::Json member = PanelFixture::member(100);
    // update() replaces whole top-level keys and merges nothing below them: a patch of "skills"
    // drops all four good entries. A null in the patch is stored as a value and does not remove
    // the key.
    member.update(wire::Json::parse(patch.toStdString()));
    panel->updateCharacterState(member);
    fixture.frames();
    QCOMPARE(panel->health().update_health_to, health);
    // The two bars of a panel must be given the same target, so both are checked.
    QCOMPARE(panel->renderHealth().update_health_to, health);
    QCOMPARE(panel->effects().icons().size(), icons);
  }
  // The buttons keep a skill of the character whatever the entries said.
  for (int k = 0; k < 4; ++k) QVERIFY(own.skill(k).baseSkill != nullptr);
  own.unlockAll();
  // A state that is no object at all is passed too, first an empty list and then a text; the calls
  // only have to return.
  own.updateCharacterState(wire::Json::array());
  own.updateCharacterState(wire::Json("text"));
}

void PanelBadInputTest::hugeEffectList() {
  PanelFixture fixture;
  EnemyCharacterPanel panel;
  panel.init(PanelFixture::kCharacter, nullptr);
  wire::Json member = PanelFixture::member(100);
  wire::Json effects = wire::Json::array();
  // The pictures cycle through 1 to 60, as k % 60 + 1 gives 1 for k = 0 and 60 for k = 59.
  for (int k = 0; k < 5000; ++k) effects.push_back(PanelFixture::effect(k % 60 + 1, "Mark"));
  member["effects"] = effects;
  panel.updateCharacterState(member);
  const qsizetype shown = panel.effects().icons().size();
  // The exact capacity of the row is left open; the test asks for some icons, but fewer than were
  // sent.
  QVERIFY(shown > 0 && shown < 5000);
  // Aimed skills still find room or are refused, never more than a row holds.
  panel.newUseEffect(1, 0, {QStringLiteral("[b]x[/b]")}, 32);
  // One more is the limit, as the marker either takes a place or is refused.
  QVERIFY(panel.effects().icons().size() <= shown + 1);
}

void PanelBadInputTest::unknownCharacter() {
  PanelFixture fixture;
  UserCharacterPanel panel;
  // With no record for the id, init() must still finish at once and leave the name empty, or the
  // panel would wait for good.
  panel.init(9999, nullptr);
  QVERIFY(panel.finished_loading);
  QCOMPARE(panel.name(), QString());
  wire::Json member = PanelFixture::member(60);
  member["tbr"] = 99;
  panel.updateCharacterState(member);
  fixture.frames();
  QCOMPARE(panel.health().update_health_to, 60.0);
  for (int k = 0; k < 4; ++k) QVERIFY(panel.skill(k).baseSkill != nullptr);  // the state's skills
}

QTEST_MAIN(PanelBadInputTest)
#include "PanelBadInputTest.moc"
