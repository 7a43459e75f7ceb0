// Choosing the own turn's skills on the battle screen as a player does: which presses aim a
// skill, the markers of the target mask, the use recorded and its cost booked, the cancel, the
// round-over and the order bar, and the turn sent; a turn the server did not take comes back,
// and a character that dies leaves the other choices and the exchange in place.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "BattleFixture.h"
#include "TestSounds.h"
#include "data/skills/Skill.h"
#include "ingame/battle/BattleScene.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "ingame/battle/panels/EffectIcon.h"
#include "ingame/battle/panels/SkillButton.h"
#include "ingame/battle/panels/UserCharacterPanel.h"
#include "ingame/battle/turn/SkillOrderBar.h"
#include "platform/audio/SoundPlayer.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/BattleManager.h"
#include "window/TextEntryBox.h"
#include "wire/CompactJson.h"

// Mouse clicks and keys drive a whole battle scene, and the tests read back the markers, the
// turn's pools and list of uses, and the body posted to the server. A typical test builds a state
// with stateWith, holds it in the fixture, opens the scene, presses a skill and then a target, and
// ends the turn. The target press is what records a use and books its cost, while cancelling or
// dying takes both back. Random cost is owed until it is paid on the round-over panel. The held
// state and any prepared answers go in before the step that fetches them.
Q_DECLARE_METATYPE(wire::Json)

class SkillChoiceTest : public QObject {
  Q_OBJECT
 private slots:
  void sendingTheTurnLeavesTheChatBoxShut();
  void pressableRule_data();
  void pressableRule();
  void targetPressRecordsTheUse_data();
  void targetPressRecordsTheUse();
  void multipleSkillMarksEveryTarget();
  void cancelKeepsTheOtherChoices();
  void orderBarDragsAndTheTurnSendsThatOrder();
  void clockSendsNoPayment();
  void refusedTurnComesBackAndIsSentAgain();
  void sentTurnIsNotPassedAgainByTheClock();
  void deathKeepsTheOtherChoicesAndTheExchange();
  void eachTargetPressPlaysOnTheFirstFreePlayer();
  void enterAndEscOnTheExchange();
  void enterAndEscOnTheRoundOver();
};

namespace {

const QString kAct = QStringLiteral("battle/classes/act/");

// The cost lists four kinds and then units of any kind. The mask has one bit per panel slot, own
// team in bits 0 to 2 and enemies in bits 3 to 5, so 8 is the first enemy and 56 = 8 + 16 + 32 is
// all three. The id is a placeholder when the entry goes through stateWith, which numbers the
// skills itself.
wire::Json skill(qint64 id, const wire::Json& cost, qint64 mask, bool multiple = false) {
  return {{"id_skill", id},      {"chakra", cost},         {"classes", {1, 0, 0, 0, 0}}, {"current_cooldown", 0},
          {"cooldown", 1},       {"targetType", mask},     {"targetMultiple", multiple}, {"canUse", true}};
}

// The fixture's state with own character k's four skills replaced and the pool set.
wire::Json stateWith(const wire::Json& pool, const std::vector<wire::Json>& skills, bool first = true, int turn = 0) {
  wire::Json state = BattleFixture::matchState(first, turn);
  wire::Json& player = BattleFixture::playerOf(state, BattleFixture::kPlayer);
  player["chakra_pool"] = pool;
  for (int k = 0; k < 3; ++k) {
    // Characters beyond the list take its last entry: with one entry all three share it, with two
    // the third character gets the second entry.
    for (int s = 0; s < 4; ++s) player["team"][k]["skills"][s] = skills[std::min<std::size_t>(k, skills.size() - 1)];
    // Ids run from 1 to 12 across the team, so an id names both character and slot: character 1,
    // slot 1 gives 4 + 1 + 1 = 6.
    for (int s = 0; s < 4; ++s) player["team"][k]["skills"][s]["id_skill"] = 4 * k + s + 1;
  }
  return state;
}

// Slots 0 to 2 are the own panels. The cast to a reference throws on a panel of another type, so a
// wrong index fails loudly.
UserCharacterPanel& own(BattleFixture& battle, int index) {
  return dynamic_cast<UserCharacterPanel&>(battle.panel(index));
}

void pressSkill(BattleFixture& battle, int index, int slot) {
  QTest::mouseClick(&own(battle, index).skill(slot), Qt::LeftButton);
}

// QVERIFY returns from this helper alone: a hidden marker is recorded as a failure and not
// clicked, but the calling test goes on with its next line.
void pressTarget(BattleFixture& battle, int panelSlot) {
  auto* target = battle.panel(panelSlot).findChild<QPushButton*>("Target");
  QVERIFY(target->isVisible());
  QTest::mouseClick(target, Qt::LeftButton);
}

void pressSelected(BattleFixture& battle, int index) {
  QTest::mouseClick(own(battle, index).findChild<QLabel*>("Selected"), Qt::LeftButton);
}

// Slots are gathered in ascending order, so the result compares directly with a written list.
QList<int> marked(BattleFixture& battle) {
  QList<int> shown;
  for (int slot = 0; slot < 6; ++slot) {
    if (battle.panel(slot).targetShown()) shown.append(slot);
  }
  return shown;
}

// Icons from the state's own effects are left out; the flag separates them from the markers of the
// chosen skills.
int usageMarkers(BattleFixture& battle, int slot) {
  int count = 0;
  for (const EffectIcon* icon : battle.panel(slot).effects().icons()) count += icon->usage_effect ? 1 : 0;
  return count;
}

QWidget* menuPart(BattleScene& scene, const char* name) { return scene.findChild<QWidget*>(QString::fromLatin1(name)); }

// The button is looked up inside its panel, because names such as Cancel or Close may occur in
// more than one panel.
void click(BattleScene& scene, const char* panel, const char* button) {
  QTest::mouseClick(menuPart(scene, panel)->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

// Exchange Chakra, the wanted kind, five HAKUDA offered, Exchange.
void exchangeFiveHakuda(BattleScene& scene, const char* wanted) {
  click(scene, "TurnManager", "ExchangeChakra");
  click(scene, "ChakraExchange", wanted);
  // The kind's name is searched below Controllers, since a button for the wanted kind in the same
  // panel can bear such a name too.
  QWidget* hakuda = menuPart(scene, "ChakraExchange")->findChild<QWidget*>("Controllers")->findChild<QWidget*>("Taijutsu");
  for (int n = 0; n < 5; ++n) QTest::mouseClick(hakuda->findChild<QPushButton*>("Plus"), Qt::LeftButton);
  click(scene, "ChakraExchange", "Exchange");
}

// Press When Ready, then Confirm of the round-over panel.
void endTurn(BattleFixture& battle) {
  QTest::mouseClick(menuPart(battle.scene(), "PressWhenReady"), Qt::LeftButton);
  // Confirm can be pressed only once the panel has opened. With random units still owed, that
  // press sends nothing and leaves the panel open, which some tests build on.
  QVERIFY(menuPart(battle.scene(), "RoundOver")->isVisible());
  click(battle.scene(), "RoundOver", "Confirm");
}

QString sentActions(BattleFixture& battle, std::size_t index = 0) {
  const std::vector<wire::Json> bodies = battle.bodiesOf(kAct);
  if (bodies.size() <= index) return QStringLiteral("(not sent)");
  return QString::fromStdString(bodies[index]["actions"].get<std::string>());
}

const wire::Json kCheap{1, 0, 0, 0, 0};

}  // namespace

void SkillChoiceTest::pressableRule_data() {
  QTest::addColumn<int>("turn");
  QTest::addColumn<bool>("canUse");
  QTest::addColumn<int>("cooldown");
  // A JSON value can be a column because wire::Json is declared as a metatype at the top.
  QTest::addColumn<wire::Json>("cost");
  QTest::addColumn<int>("health");  // of the state applied just before the press
  QTest::addColumn<int>("mask");
  QTest::addColumn<bool>("chosen");  // another skill of the panel chosen first
  QTest::addColumn<QList<int>>("markers");
  // The pool is [1, 0, 2, 0], 3 in all.
  QTest::newRow("own turn aims at enemy 1") << 0 << true << 0 << kCheap << 100 << 8 << false << QList<int>{3};
  QTest::newRow("enemy turn") << 1 << true << 0 << kCheap << 100 << 8 << false << QList<int>{};
  QTest::newRow("not allowed") << 0 << false << 0 << kCheap << 100 << 8 << false << QList<int>{};
  QTest::newRow("cooling down") << 0 << true << 2 << kCheap << 100 << 8 << false << QList<int>{};
  // Two of the first kind are asked for and the pool has 1, so the total of 3 doesn't help.
  QTest::newRow("a kind short") << 0 << true << 0 << wire::Json{2, 0, 0, 0, 0} << 100 << 8 << false << QList<int>{};
  // Three units of any kind use up the total of 3 exactly, which is still allowed.
  QTest::newRow("random fits the total") << 0 << true << 0 << wire::Json{0, 0, 0, 0, 3} << 100 << 8 << false
                                         << QList<int>{3};
  // One fixed unit and three of any kind make 4, one more than the total of 3.
  QTest::newRow("random beyond the total") << 0 << true << 0 << wire::Json{1, 0, 0, 0, 3} << 100 << 8 << false
                                           << QList<int>{};
  QTest::newRow("no health in the state") << 0 << true << 0 << kCheap << 0 << 8 << false << QList<int>{};
  QTest::newRow("three enemies") << 0 << true << 0 << kCheap << 100 << 56 << false << QList<int>{3, 4, 5};
  QTest::newRow("own team") << 0 << true << 0 << kCheap << 100 << 7 << false << QList<int>{0, 1, 2};
  // 9 = 1 + 8 sets bits 0 and 3, so a mask can mix both teams.
  QTest::newRow("own 1 and enemy 1") << 0 << true << 0 << kCheap << 100 << 9 << false << QList<int>{0, 3};
  QTest::newRow("no target") << 0 << true << 0 << kCheap << 100 << 0 << false << QList<int>{};
  // 64 is bit 6, beyond the six slots, and such a skill aims at nothing.
  QTest::newRow("mask too large") << 0 << true << 0 << kCheap << 100 << 64 << false << QList<int>{};
  // The cost is zero, so a lack of chakra can't be what stops the second press; the earlier choice
  // is.
  QTest::newRow("already chosen") << 0 << true << 0 << wire::Json{0, 0, 0, 0, 0} << 100 << 8 << true << QList<int>{};
}

void SkillChoiceTest::pressableRule() {
  QFETCH(int, turn);
  QFETCH(bool, canUse);
  QFETCH(int, cooldown);
  QFETCH(wire::Json, cost);
  QFETCH(int, health);
  QFETCH(int, mask);
  QFETCH(bool, chosen);
  QFETCH(QList<int>, markers);
  BattleFixture battle;
  wire::Json entry = skill(1, cost, mask);
  entry["canUse"] = canUse;
  entry["current_cooldown"] = cooldown;
  wire::Json state = stateWith({1, 0, 2, 0}, {entry}, true, turn);
  battle.hold(state);
  BattleScene& scene = battle.open();
  QVERIFY(scene.finished_loading());
  // The first skill is chosen in full, target included, so that the panel already has a recorded
  // use when the second one is pressed.
  if (chosen) {
    pressSkill(battle, 0, 0);
    pressTarget(battle, 3);
    QCOMPARE(scene.turn().skill_list().size(), std::size_t(1));
  }
  // A state whose health bar has not yet reached its target.
  BattleFixture::playerOf(state, BattleFixture::kPlayer)["team"][0]["health"] = health;
  // The new state says 0 while the bar has had no time to fall, so the panel isn't dead yet. The
  // press must be refused on the state's health alone.
  if (health != 100) {
    battle.hold(state);
    scene.update_state();
  }
  // Slot 1 is pressed because slot 0 is the one chosen beforehand in the last row.
  pressSkill(battle, 0, 1);
  QCOMPARE(marked(battle), markers);
}

// Characters are numbered from the first player's side. For the first player, own panel 0 is 0 and
// enemy panel 4 is 4; for the second player the halves swap, so the same presses send 0 + 3 = 3
// and 4 - 3 = 1.
void SkillChoiceTest::targetPressRecordsTheUse_data() {
  QTest::addColumn<bool>("first");
  QTest::addColumn<QString>("use");
  QTest::newRow("first player") << true << R"({"use_skill":{"who":0,"what":2,"to":4}})";
  QTest::newRow("second player") << false << R"({"use_skill":{"who":3,"what":2,"to":1}})";
}

void SkillChoiceTest::targetPressRecordsTheUse() {
  QFETCH(bool, first);
  QFETCH(QString, use);
  BattleFixture battle;
  // The first player acts on even turns.
  battle.hold(stateWith({2, 1, 0, 0}, {skill(1, {1, 0, 0, 0, 1}, 16)}, first, first ? 0 : 1));
  battle.respond(kAct, "F");
  BattleScene& scene = battle.open();
  pressSkill(battle, 0, 2);
  // Mask 16 is bit 4, the second enemy.
  QCOMPARE(marked(battle), QList<int>{4});
  pressTarget(battle, 4);
  QCOMPARE(marked(battle), QList<int>{});
  QCOMPARE(usageMarkers(battle, 4), 1);
  QCOMPARE(usageMarkers(battle, 3), 0);
  // The pool was [2,1,0,0], 3 in all. The fixed unit lowers the first kind to 1 and the total to
  // 2, and the random unit lowers the total to 1. The kinds therefore add up to more than the
  // total until the debt is paid.
  QCOMPARE(scene.turn().chakra_pool(), (ChakraPool{1, 1, 0, 0, 1}));
  QCOMPARE(scene.turn().debt_pool(), (ChakraPool{1, 0, 0, 0, 1}));
  // The pointer marks the panel as having chosen, and cancelling sets it back to null.
  QVERIFY(own(battle, 0).using_skill == &own(battle, 0).skill(2));
  QCOMPARE(battle.scene().findChild<QWidget*>("Taijutsu")->findChild<QLabel*>("amount")->text(), QStringLiteral("x1"));
  // The chosen skill, pressed again, aims nothing.
  pressSkill(battle, 0, 2);
  QCOMPARE(marked(battle), QList<int>{});
  // The round-over owes the random unit; paying it with KIDOU sends the turn.
  QTest::mouseClick(menuPart(scene, "PressWhenReady"), Qt::LeftButton);
  QWidget* roundOver = menuPart(scene, "RoundOver");
  QVERIFY(roundOver->isVisible());
  QWidget* kidou = roundOver->findChild<QWidget*>("Controllers")->findChild<QWidget*>("Bloodline");
  // One unit is still owed, so this Confirm must send nothing.
  click(scene, "RoundOver", "Confirm");
  QCOMPARE(sentActions(battle), QStringLiteral("(not sent)"));
  QTest::mouseClick(kidou->findChild<QPushButton*>("Plus"), Qt::LeftButton);
  click(scene, "RoundOver", "Confirm");
  QVERIFY(BattleFixture::waitFor([&] { return !battle.bodiesOf(kAct).empty(); }));
  // The payment comes first in the list and the uses follow. Its keys are the kinds counted from
  // 0, so the unit paid through the Bloodline row stands under "1".
  QCOMPARE(sentActions(battle), R"([{"chakra_debt":{"0":0,"1":1,"2":0,"3":0}},)" + use + "]");
  QVERIFY(!roundOver->isVisible());
}

void SkillChoiceTest::multipleSkillMarksEveryTarget() {
  BattleFixture battle;
  battle.hold(stateWith({1, 0, 2, 0}, {skill(1, kCheap, 56, true)}));
  battle.open();
  pressSkill(battle, 0, 0);
  pressTarget(battle, 5);
  // One press on slot 5 marks slots 3 and 4 as well, because the skill reaches its whole mask.
  for (const int slot : {3, 4, 5}) QCOMPARE(usageMarkers(battle, slot), 1);
  const EffectIcon* marker = battle.panel(5).effects().icons().front();
  QCOMPARE(marker->lines(), (QStringList{"[b][color=#FBB350]" + own(battle, 0).skill(0).baseSkill->getName() +
                                             "[/color][/b]",
                                         "[b]- This skill will be used on this character.[/b]"}));
}

void SkillChoiceTest::cancelKeepsTheOtherChoices() {
  BattleFixture battle;
  // The first character costs one of the first kind; the other two share the second entry, with
  // one of the third kind and one of any kind.
  wire::Json state = stateWith({3, 0, 2, 0}, {skill(1, kCheap, 8), skill(5, {0, 0, 1, 0, 1}, 16)});
  // A reusable effect of the player's on own character 3.
  BattleFixture::playerOf(state, BattleFixture::kPlayer)["team"][2]["effects"] = {
      {{"owner_slot", 2}, {"effect_pic_id", 9}, {"id_effect", 90}, {"reuse", true}, {"multiple", false},
       {"stacks", 1}, {"subeffects", {{{"title", "Ward"}}}}}};
  battle.hold(state);
  BattleScene& scene = battle.open();
  // The reusable effect counts as a use from the start, before anything is pressed.
  QCOMPARE(scene.turn().skill_list().size(), std::size_t(1));
  pressSkill(battle, 0, 0);
  pressTarget(battle, 3);
  pressSkill(battle, 1, 0);
  pressTarget(battle, 4);
  // From [3,0,2,0], 5 in all, the first skill takes 1 and the second takes one of the third kind
  // and a random unit: 5 - 1 - 2 = 2.
  QCOMPARE(scene.turn().chakra_pool(), (ChakraPool{2, 0, 1, 0, 2}));
  pressSelected(battle, 0);
  QVERIFY(own(battle, 0).using_skill == nullptr);
  // The cancel gives back exactly the first skill's unit, so the first kind rises to 3 and the
  // total to 3, while the second skill's cost stays booked.
  QCOMPARE(scene.turn().chakra_pool(), (ChakraPool{3, 0, 1, 0, 3}));
  QCOMPARE(scene.turn().debt_pool(), (ChakraPool{0, 0, 1, 0, 1}));
  QCOMPARE(usageMarkers(battle, 3), 0);
  QCOMPARE(usageMarkers(battle, 4), 1);
  QStringList uses;
  for (const TurnData::Use& use : scene.turn().skill_list()) uses.append(QString::fromStdString(wire::compact(use.action)));
  // The cancelled use leaves the list and the others keep their order, the effect still first.
  QCOMPARE(uses, (QStringList{R"({"use_effect":{"who":2,"what":9,"effectID":90,"to":2}})",
                              R"({"use_skill":{"who":1,"what":0,"to":4}})"}));
  // The cancelled panel's skills can be aimed again.
  pressSkill(battle, 0, 0);
  QCOMPARE(marked(battle), QList<int>{3});
}

void SkillChoiceTest::orderBarDragsAndTheTurnSendsThatOrder() {
  BattleFixture battle;
  battle.hold(stateWith({3, 0, 0, 0}, {skill(1, kCheap, 56)}));
  battle.respond(kAct, "F");
  BattleScene& scene = battle.open();
  for (int index = 0; index < 3; ++index) {
    // Character and slot rise together, so the ids are 1, 4 + 1 + 1 = 6 and 8 + 2 + 1 = 11, and
    // each can be told apart in the bar.
    pressSkill(battle, index, index);
    pressTarget(battle, 3 + index);
  }
  QTest::mouseClick(menuPart(scene, "PressWhenReady"), Qt::LeftButton);
  auto* bar = scene.findChild<SkillOrderBar*>();
  QVERIFY(bar->isVisible());
  const auto order = [&] {
    QList<qint64> ids;
    for (const SkillOrderIcon* icon : bar->icons()) ids.append(icon->skillID);
    return ids;
  };
  QCOMPARE(order(), (QList<qint64>{1, 6, 11}));
  const auto drag = [&](int index, int x) {
    // Moving an icon can make the bar replace its icons. The QPointer then turns null, and the
    // release is left out instead of reaching a deleted widget.
    QPointer<SkillOrderIcon> icon = bar->icons()[index];
    QTest::mousePress(icon, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(icon, QPoint(x, 20));
    if (icon) QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(x, 20));
    // Pending events are worked off here, so the next look at the bar's icons sees the settled
    // order.
    QCoreApplication::processEvents();
  };
  drag(2, 60);  // the last to the right stays
  QCOMPARE(order(), (QList<qint64>{1, 6, 11}));
  drag(0, -10);  // the first to the left stays
  QCOMPARE(order(), (QList<qint64>{1, 6, 11}));
  drag(1, 60);
  QCOMPARE(order(), (QList<qint64>{1, 11, 6}));
  // The icon now in the middle, 11, changes places with 1, so the order becomes 11, 1, 6.
  drag(1, -10);
  QCOMPARE(order(), (QList<qint64>{11, 1, 6}));
  // Cancel keeps the order; Confirm sends it after the payment.
  click(scene, "RoundOver", "Cancel");
  QVERIFY(!bar->isVisible());
  endTurn(battle);
  QVERIFY(BattleFixture::waitFor([&] { return !battle.bodiesOf(kAct).empty(); }));
  // Ids 11, 1 and 6 belong to characters 2, 0 and 1, so the uses follow the bar and not the order
  // of the presses. The payment is listed even when each of its amounts is 0.
  QCOMPARE(sentActions(battle), QStringLiteral(R"([{"chakra_debt":{"0":0,"1":0,"2":0,"3":0}},)"
                                               R"({"use_skill":{"who":2,"what":2,"to":5}},)"
                                               R"({"use_skill":{"who":0,"what":0,"to":3}},)"
                                               R"({"use_skill":{"who":1,"what":1,"to":4}}])"));
}

void SkillChoiceTest::clockSendsNoPayment() {
  BattleFixture battle;
  wire::Json state = stateWith({1, 0, 2, 0}, {skill(1, kCheap, 8)});
  // The server's clock is put 57 seconds into the turn, so the time runs out while the test waits.
  state["matchServerTime"] = state["turnStartTime"].get<qint64>() + 57;
  battle.hold(state);
  battle.open();
  pressSkill(battle, 0, 0);
  pressTarget(battle, 3);
  QVERIFY(BattleFixture::waitFor([&] { return !battle.bodiesOf(kAct).empty(); }));
  // Nobody presses Confirm here, and the list holds the use without a chakra_debt entry, unlike a
  // turn ended on the panel.
  QCOMPARE(sentActions(battle), QStringLiteral(R"([{"use_skill":{"who":0,"what":0,"to":3}}])"));
}

void SkillChoiceTest::refusedTurnComesBackAndIsSentAgain() {
  BattleFixture battle;
  battle.hold(stateWith({6, 0, 0, 0}, {skill(1, {0, 0, 0, 0, 1}, 8)}));
  battle.respond(kAct, "F");
  BattleScene& scene = battle.open();
  // Five of the first kind become one of the fourth, so [6,0,0,0] turns into [1,0,0,1].
  exchangeFiveHakuda(scene, "Genjutsu");
  pressSkill(battle, 1, 3);
  pressTarget(battle, 3);
  // The Confirm within endTurn sends nothing, as the skill's random unit is unpaid, and the panel
  // stays open for the payment that follows.
  endTurn(battle);
  QTest::mouseClick(menuPart(scene, "RoundOver")->findChild<QWidget*>("Controllers")->findChild<QWidget*>("Genjutsu")
                        ->findChild<QPushButton*>("Plus"),
                    Qt::LeftButton);
  click(scene, "RoundOver", "Confirm");
  // The server gets the exchange before the payment and the payment before the use; the unit paid
  // here is of the kind the exchange brought in.
  const QString sent = QStringLiteral(R"([{"chakra_exchange":{"0":5,"1":0,"2":0,"3":0,"for":3}},)"
                                      R"({"chakra_debt":{"0":0,"1":0,"2":0,"3":1}},)"
                                      R"({"use_skill":{"who":1,"what":3,"to":3}}])");
  QVERIFY(BattleFixture::waitFor([&] { return !battle.bodiesOf(kAct).empty(); }));
  QCOMPARE(sentActions(battle), sent);
  // The refusal brings the turn back with its choices and says so.
  QVERIFY(BattleFixture::waitFor([&] { return battle.text("READY") == QStringLiteral("PRESS WHEN READY"); }));
  QVERIFY(menuPart(scene, "TurnNotSent")->isVisible());
  QVERIFY(own(battle, 1).using_skill == &own(battle, 1).skill(3));
  QCOMPARE(usageMarkers(battle, 3), 1);
  QVERIFY(scene.turn().exchanged());
  // The exchange is kept but the payment is undone: the kinds add up to 2 while the total is 1, so
  // the random unit is owed again.
  QCOMPARE(scene.turn().chakra_pool(), (ChakraPool{1, 0, 0, 1, 1}));
  // The exchange is not offered twice; the turn goes again, paid again, and is taken.
  battle.respond(kAct, wire::compact(BattleFixture::matchState()));
  click(scene, "TurnManager", "ExchangeChakra");
  QVERIFY(menuPart(scene, "ChakraExchangeCant")->isVisible());
  click(scene, "ChakraExchangeCant", "Close");
  QTest::mouseClick(menuPart(scene, "PressWhenReady"), Qt::LeftButton);
  QTest::mouseClick(menuPart(scene, "RoundOver")->findChild<QWidget*>("Controllers")->findChild<QWidget*>("Genjutsu")
                        ->findChild<QPushButton*>("Plus"),
                    Qt::LeftButton);
  click(scene, "RoundOver", "Confirm");
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf(kAct).size() == 2; }));
  // The second body equals the first, so the exchange is sent once more even though it can't be
  // made a second time on screen.
  QCOMPARE(sentActions(battle, 1), sent);
  // The pause gives a late refusal or a further sending time to show before both are ruled out.
  QTest::qWait(300);
  QVERIFY(!menuPart(scene, "TurnNotSent")->isVisible());
  QCOMPARE(battle.bodiesOf(kAct).size(), std::size_t(2));
}

void SkillChoiceTest::sentTurnIsNotPassedAgainByTheClock() {
  BattleFixture battle;
  wire::Json state = stateWith({1, 0, 2, 0}, {skill(1, kCheap, 8)});
  state["matchServerTime"] = state["turnStartTime"].get<qint64>() + 58;
  battle.hold(state);
  // The answer is a state in which the player is still to move, so the clock has a turn it could
  // pass; that the turn was already sent must hold it back.
  battle.respond(kAct, wire::compact(state));
  battle.open();
  pressSkill(battle, 0, 0);
  pressTarget(battle, 3);
  endTurn(battle);
  QVERIFY(BattleFixture::waitFor([&] { return !battle.bodiesOf(kAct).empty(); }));
  // The turn's last seconds run out with the held state still the player's.
  QTest::qWait(2500);
  QCOMPARE(battle.bodiesOf(kAct).size(), std::size_t(1));
}

void SkillChoiceTest::deathKeepsTheOtherChoicesAndTheExchange() {
  BattleFixture battle;
  battle.hold(stateWith({5, 1, 1, 0}, {skill(1, {0, 1, 0, 0, 0}, 8), skill(5, {0, 0, 1, 0, 0}, 16)}));
  battle.respond(kAct, "F");
  BattleScene& scene = battle.open();
  exchangeFiveHakuda(scene, "Bloodline");
  // Of [5,1,1,0], five of the first kind go and one of the second comes: 7 - 5 + 1 = 3 in all.
  QCOMPARE(scene.turn().chakra_pool(), (ChakraPool{0, 2, 1, 0, 3}));
  pressSkill(battle, 0, 0);
  pressTarget(battle, 3);
  pressSkill(battle, 1, 0);
  pressTarget(battle, 4);
  // The two skills take one unit of the second kind and one of the third, which leaves 1.
  QCOMPARE(scene.turn().chakra_pool(), (ChakraPool{0, 1, 0, 0, 1}));
  // Character 1 falls during the turn: its bar reaches 0.
  own(battle, 0).health().updateHealth(0);
  QVERIFY(BattleFixture::waitFor([&] { return own(battle, 0).dead; }));
  // The fallen character's unit of the second kind comes back, so that kind is 2 again. The
  // exchange stands, or the first kind would be back at 5.
  QCOMPARE(scene.turn().chakra_pool(), (ChakraPool{0, 2, 0, 0, 2}));
  QCOMPARE(usageMarkers(battle, 3), 0);
  QCOMPARE(usageMarkers(battle, 4), 1);
  endTurn(battle);
  QVERIFY(BattleFixture::waitFor([&] { return !battle.bodiesOf(kAct).empty(); }));
  // The use of character 0 is gone, while the exchange and the other character's use are sent.
  QCOMPARE(sentActions(battle), QStringLiteral(R"([{"chakra_exchange":{"0":5,"1":0,"2":0,"3":0,"for":1}},)"
                                               R"({"chakra_debt":{"0":0,"1":0,"2":0,"3":0}},)"
                                               R"({"use_skill":{"who":1,"what":0,"to":4}}])"));
}

// The round-over panel closing hands the focus on; the chat's line must not take it and open
// the text-entry box after every turn.
void SkillChoiceTest::sendingTheTurnLeavesTheChatBoxShut() {
  BattleFixture battle;
  battle.hold(stateWith({6, 0, 0, 0}, {skill(1, {0, 0, 0, 0, 1}, 8)}));
  BattleScene& scene = battle.open();
  // Focus passes on within an active window, so without this the chat line might not be offered it
  // and the test would prove nothing.
  scene.activateWindow();
  // No skill has been chosen, so nothing is owed and the first Confirm sends the turn.
  endTurn(battle);
  QVERIFY(BattleFixture::waitFor([&] { return !battle.bodiesOf(kAct).empty(); }));
  QVERIFY(!scene.findChild<TextEntryBox*>(QStringLiteral("TextBox"))->isVisible());
}


// Three players share the target sound: each press takes the first that is not playing, and
// a press while all three play adds none.
void SkillChoiceTest::eachTargetPressPlaysOnTheFirstFreePlayer() {
  BattleFixture battle;
  QFile file(battle.services().fileManager().getAudioPath(QStringLiteral("sfx_skill_select")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  // 44100 * 20 samples at 44100 a second last 20 seconds, so a player that was started keeps
  // playing until the test stops it. The file has to exist before the scene opens.
  file.write(makeSteadyWav(44100, 44100 * 20, 0.25f));
  file.close();
  battle.hold(stateWith({3, 0, 0, 0}, {skill(1, kCheap, 56)}));
  BattleScene& scene = battle.open();
  std::vector<SoundPlayer*> players;
  for (const char* name : {"SFXPlayer1", "SFXPlayer2", "SFXPlayer3"}) {
    players.push_back(scene.findChild<SoundPlayer*>(QString::fromLatin1(name)));
    QVERIFY(players.back() != nullptr);
  }
  const auto playing = [&] {
    QList<bool> states;
    for (const SoundPlayer* player : players) states.append(player->playing());
    return states;
  };
  QCOMPARE(playing(), (QList<bool>{false, false, false}));
  pressSkill(battle, 0, 0);
  pressTarget(battle, 3);
  QCOMPARE(playing(), (QList<bool>{true, false, false}));
  pressSkill(battle, 1, 0);
  pressTarget(battle, 4);
  QCOMPARE(playing(), (QList<bool>{true, true, false}));
  // The second has finished: the next press takes it, not the third.
  players[1]->stop();
  pressSkill(battle, 2, 0);
  pressTarget(battle, 5);
  QCOMPARE(playing(), (QList<bool>{true, true, false}));
  // Taking the choice back and aiming again gives the same character another target press, and the
  // returned cost keeps the pool of 3 sufficient.
  pressSelected(battle, 2);
  pressSkill(battle, 2, 0);
  pressTarget(battle, 5);
  QCOMPARE(playing(), (QList<bool>{true, true, true}));
  pressSelected(battle, 2);
  pressSkill(battle, 2, 0);
  pressTarget(battle, 5);
  // With all three players busy the press is still accepted, but the states stay as they were.
  QCOMPARE(playing(), (QList<bool>{true, true, true}));
  QCOMPARE(scene.findChildren<SoundPlayer*>(QStringLiteral("SFXPlayer1")).size(), 1);
}

namespace {

// The key goes to the window and not to a chosen widget, so Qt routes it by focus as it does for a
// real keyboard.
void key(BattleScene& scene, Qt::Key pressed) { QTest::keyClick(scene.window()->windowHandle(), pressed); }

}  // namespace

// Esc closes the exchange, Enter exchanges only once five are offered for a wanted kind; the
// panel that says no exchange is possible closes with either key.
void SkillChoiceTest::enterAndEscOnTheExchange() {
  BattleFixture battle;
  battle.hold(stateWith({6, 0, 0, 0}, {skill(1, kCheap, 8)}));
  BattleScene& scene = battle.open();
  QWidget* exchange = menuPart(scene, "ChakraExchange");
  QWidget* layer = menuPart(scene, "Menus");
  click(scene, "TurnManager", "ExchangeChakra");
  QVERIFY(exchange->isVisible());
  {
    // While a panel above the layer holds the keyboard, the keys are its own.
    QLineEdit above(scene.window());
    // The line edit is shown and focused so that it takes the next Escape. It lives in this block
    // alone, so it is gone before the key is pressed again.
    above.show();
    above.setFocus();
    key(scene, Qt::Key_Escape);
    QVERIFY(exchange->isVisible());
  }
  // With the line edit gone, the same key now reaches the exchange and closes the whole layer, and
  // no exchange is made.
  key(scene, Qt::Key_Escape);
  QVERIFY(!layer->isVisible());
  QVERIFY(!scene.turn().exchanged());

  click(scene, "TurnManager", "ExchangeChakra");
  click(scene, "ChakraExchange", "Ninjutsu");
  QWidget* hakuda = exchange->findChild<QWidget*>("Controllers")->findChild<QWidget*>("Taijutsu");
  for (int n = 0; n < 2; ++n) QTest::mouseClick(hakuda->findChild<QPushButton*>("Plus"), Qt::LeftButton);
  // Two units are offered, three short of the five needed, so Return leaves the panel open and the
  // pool untouched.
  key(scene, Qt::Key_Return);
  QVERIFY(exchange->isVisible());
  QVERIFY(!scene.turn().exchanged());
  for (int n = 0; n < 3; ++n) QTest::mouseClick(hakuda->findChild<QPushButton*>("Plus"), Qt::LeftButton);
  // This is the keypad's Enter, which Qt reports apart from Return, so both keys have to be
  // handled.
  key(scene, Qt::Key_Enter);
  QVERIFY(!layer->isVisible());
  QVERIFY(scene.turn().exchanged());
  // Six less five leaves 1 of the first kind, and one of the third comes in: 2 in all.
  QCOMPARE(scene.turn().chakra_pool(), (ChakraPool{1, 0, 1, 0, 2}));

  // After the exchange the same button opens the refusing panel, and each key gets a fresh opening
  // of it.
  for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Escape}) {
    click(scene, "TurnManager", "ExchangeChakra");
    QVERIFY(menuPart(scene, "ChakraExchangeCant")->isVisible());
    key(scene, closing);
    QVERIFY(!layer->isVisible());
  }
}

// Esc closes the round-over with the choices kept; Enter ends the turn only when nothing
// random is owed.
void SkillChoiceTest::enterAndEscOnTheRoundOver() {
  BattleFixture battle;
  battle.hold(stateWith({2, 0, 0, 0}, {skill(1, {0, 0, 0, 0, 1}, 8)}));
  battle.respond(kAct, "F");
  BattleScene& scene = battle.open();
  pressSkill(battle, 0, 0);
  pressTarget(battle, 3);
  QWidget* roundOver = menuPart(scene, "RoundOver");
  QTest::mouseClick(menuPart(scene, "PressWhenReady"), Qt::LeftButton);
  QVERIFY(roundOver->isVisible());
  key(scene, Qt::Key_Escape);
  QVERIFY(!roundOver->isVisible());
  // Escape took nothing back: the use is still in the list and is sent further down.
  QCOMPARE(scene.turn().skill_list().size(), std::size_t(1));

  QTest::mouseClick(menuPart(scene, "PressWhenReady"), Qt::LeftButton);
  // The skill's random unit is unpaid, so Return must neither close the panel nor send the turn.
  key(scene, Qt::Key_Return);
  QVERIFY(roundOver->isVisible());
  // A short wait, so that a turn sent by mistake would have reached the recorded bodies.
  QTest::qWait(100);
  QVERIFY(battle.bodiesOf(kAct).empty());
  QWidget* hakuda = roundOver->findChild<QWidget*>("Controllers")->findChild<QWidget*>("Taijutsu");
  QTest::mouseClick(hakuda->findChild<QPushButton*>("Plus"), Qt::LeftButton);
  // With the unit paid nothing is owed, and the same key now ends the turn.
  key(scene, Qt::Key_Return);
  QVERIFY(!roundOver->isVisible());
  QVERIFY(BattleFixture::waitFor([&] { return !battle.bodiesOf(kAct).empty(); }));
  // The first kind paid the random unit, so the amount stands under "0".
  QCOMPARE(sentActions(battle), QStringLiteral(R"([{"chakra_debt":{"0":1,"1":0,"2":0,"3":0}},)"
                                               R"({"use_skill":{"who":0,"what":0,"to":3}}])"));
}

QTEST_MAIN(SkillChoiceTest)
#include "SkillChoiceTest.moc"
