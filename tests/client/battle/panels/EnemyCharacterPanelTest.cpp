// An enemy character panel: its effects row shows the newest icon first, it gathers the
// invulnerability kinds of its effects, and death takes its icons unless it stays targetable.
#include <QtTest>

#include "PanelFixture.h"
#include "ingame/battle/panels/EffectIcon.h"
#include "ingame/battle/panels/EnemyCharacterPanel.h"

// Feeds whole member states to an enemy panel and reads back its icons and its invulnerability
// fields. Each test builds a PanelFixture first, then calls init() before the first
// updateCharacterState(), since the state is applied to a panel that has its character. Icons are
// compared by picture id through pictures(), in the order of the row. The death test also runs the
// frame clock, because the panel's death follows its health bar and not the arrival of the state.
class EnemyCharacterPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void newestIconFirst();
  void invulnerabilityKinds_data();
  void invulnerabilityKinds();
  void deathTakesTheIcons_data();
  void deathTakesTheIcons();
};

namespace {

// Lists the picture ids from the row's first icon to its last. The ids are the effect_pic_id
// values of the state, or the first argument of newUseEffect().
QList<qint64> pictures(const EnemyCharacterPanel& panel) {
  QList<qint64> ids;
  for (const EffectIcon* icon : panel.effects().icons()) ids.append(icon->effect_skill_id);
  return ids;
}

}  // namespace

void EnemyCharacterPanelTest::newestIconFirst() {
  PanelFixture fixture;
  EnemyCharacterPanel panel;
  panel.init(PanelFixture::kOther, nullptr);
  wire::Json member = PanelFixture::member(100);
  member["effects"] = {PanelFixture::effect(1, "First"), PanelFixture::effect(2, "Second"),
                       PanelFixture::effect(3, "Third")};
  panel.updateCharacterState(member);
  // The state lists effects 1, 2, 3 and the row turns them round, so the last entry of the state
  // comes first.
  QCOMPARE(pictures(panel), (QList<qint64>{3, 2, 1}));
  const QStringList lines{"[b][color=#FBB350]Hookline Sweep[/color][/b]",
                          "[b]- This skill will be used on this character.[/b]"};
  // The mask 32 is bit 5, the third enemy. The marker goes in front of the icons already there and
  // leaves their order alone.
  QVERIFY(panel.newUseEffect(7, 0, lines, 32) != nullptr);
  QCOMPARE(pictures(panel), (QList<qint64>{7, 3, 2, 1}));
  QVERIFY(panel.effects().icons().first()->usage_effect);
  QCOMPARE(panel.effects().icons().first()->lines(), lines);
}

void EnemyCharacterPanelTest::invulnerabilityKinds_data() {
  QTest::addColumn<QString>("subeffects");
  QTest::addColumn<QStringList>("kinds");
  QTest::addColumn<bool>("unable");
  // The subeffects are read in order: "enemy" is gathered, the ban then sets the flag, and "all"
  // after it is ignored. Moving the ban to the front would leave no kinds.
  QTest::newRow("kinds before the ban stay")
      << R"([{"title":"a","invulnerability":["enemy"]},{"title":"b","unable_invulnerable":true},)"
         R"({"title":"c","invulnerability":["all"]}])"
      << QStringList{"enemy"} << true;
  QTest::newRow("a false ban changes nothing")
      << R"([{"title":"a","unable_invulnerable":false,"invulnerability":["ally","team"]}])"
      << QStringList{"ally", "team"} << false;
  QTest::newRow("no kinds") << R"([{"title":"a"}])" << QStringList{} << false;
}

void EnemyCharacterPanelTest::invulnerabilityKinds() {
  QFETCH(QString, subeffects);
  QFETCH(QStringList, kinds);
  QFETCH(bool, unable);
  PanelFixture fixture;
  EnemyCharacterPanel panel;
  panel.init(PanelFixture::kOther, nullptr);
  wire::Json member = PanelFixture::member(100);
  wire::Json effect = PanelFixture::effect(1, "Shield");
  effect["subeffects"] = wire::Json::parse(subeffects.toStdString());
  member["effects"] = {effect};
  // A leftover kind is planted so that the test fails if a new state adds to the old list instead
  // of starting afresh.
  panel.invulnerable = {QStringLiteral("left from before")};
  panel.updateCharacterState(member);
  QCOMPARE(panel.invulnerable, kinds);
  QCOMPARE(panel.unable_to_become_invulnerable, unable);
}

void EnemyCharacterPanelTest::deathTakesTheIcons_data() {
  QTest::addColumn<bool>("dta");
  QTest::addColumn<int>("icons");
  QTest::newRow("not targetable while dead") << false << 0;
  QTest::newRow("targetable while dead") << true << 1;
}

void EnemyCharacterPanelTest::deathTakesTheIcons() {
  QFETCH(bool, dta);
  QFETCH(int, icons);
  PanelFixture fixture;
  EnemyCharacterPanel panel;
  panel.init(PanelFixture::kOther, nullptr);
  wire::Json member = PanelFixture::member(0);
  member["dta"] = dta;
  member["effects"] = {PanelFixture::effect(1, "Mark")};
  panel.updateCharacterState(member);
  // The default frames let the bar run down to 0 and then draw it, which is what brings the panel
  // to its dead state.
  fixture.frames();
  QVERIFY(panel.dead);
  QCOMPARE(panel.lastAnimation(), "setDead");
  // Objects given to deleteLater() go away when the event loop handles their event, and no loop
  // runs inside a test function. Sending those events here makes the count cover the icons that
  // really remain.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(panel.effects().icons().size(), icons);
  // Later states at 0 leave an untargetable panel untouched.
  member["effects"] = {PanelFixture::effect(1, "Mark"), PanelFixture::effect(2, "Mark")};
  // The member still carries its "dta". With true the two effects give two icons; with false the
  // row stays empty although the state lists effects.
  panel.updateCharacterState(member);
  QCOMPARE(panel.effects().icons().size(), dta ? 2 : 0);
}

QTEST_MAIN(EnemyCharacterPanelTest)
#include "EnemyCharacterPanelTest.moc"
