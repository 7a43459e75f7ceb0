// The battle screen's life: the loading overlay up until the profiles, the own team and the
// loading timer are all done; the own and the enemy turn as the player sees them; the turn
// passed when the clock runs out; records the screen cannot play sending it back to the lobby;
// a rebuild from the held state.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>

#include "BattleFixture.h"
#include "data/characters/Characters.h"
#include "data/ranks/Ranks.h"
#include "ingame/battle/BattleScene.h"
#include "ingame/battle/CharacterPanel.h"
#include "window/options/AnimatedHealthBar.h"
#include "singletons/BattleManager.h"
#include "wire/CompactJson.h"

Q_DECLARE_METATYPE(wire::Json)

class BattleTurnTest : public QObject {
  Q_OBJECT
 private slots:
  void overlayWaitsForTheLoadingTimer();
  void turnSetUp_data();
  void turnSetUp();
  void clockAtZeroPassesTheOwnTurn_data();
  void clockAtZeroPassesTheOwnTurn();
  void missingRecordsReturnToTheLobby_data();
  void missingRecordsReturnToTheLobby();
  void rebuildShowsTheHeldState();
};

namespace {

const QString kAct = QStringLiteral("battle/classes/act/");

QWidget* widget(BattleScene& scene, const char* name) { return scene.findChild<QWidget*>(QString::fromLatin1(name)); }

QString amount(BattleScene& scene, const char* box) {
  QWidget* counter = widget(scene, box);
  auto* label = counter ? counter->findChild<QLabel*>(QStringLiteral("amount")) : nullptr;
  return label ? label->text() : QString();
}

}  // namespace

void BattleTurnTest::overlayWaitsForTheLoadingTimer() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  QElapsedTimer since;
  since.start();
  BattleScene& scene = battle.build();
  QWidget* overlay = widget(scene, "Overlay");
  QVERIFY(overlay->isVisible());
  // The profiles come back from the loopback server well before the timer runs out.
  QVERIFY(BattleFixture::waitFor([&] { return battle.panel(0).name() == BattleFixture::kPlayerTeam[0]; }));
  QVERIFY(BattleFixture::waitFor([&] { return battle.panel(3).name() == BattleFixture::kOpponentTeam[0]; }));
  if (since.elapsed() < 1000) {
    QVERIFY(overlay->isVisible());
    QVERIFY(!scene.finished_loading());
    QVERIFY(battle.bodiesOf(BattleFixture::kMatchState).empty());
  }
  QVERIFY(BattleFixture::waitFor([&] { return scene.finished_loading(); }));
  QVERIFY(!overlay->isVisible());
  QCOMPARE(battle.text("READY"), QStringLiteral("PRESS WHEN READY"));
  // The poll starts with the match.
  QVERIFY(BattleFixture::waitFor([&] { return !battle.bodiesOf(BattleFixture::kMatchState).empty(); }));
}

void BattleTurnTest::turnSetUp_data() {
  QTest::addColumn<bool>("playerFirst");
  QTest::addColumn<int>("turn");
  QTest::addColumn<bool>("own");
  QTest::newRow("first player, turn 0") << true << 0 << true;
  QTest::newRow("first player, turn 1") << true << 1 << false;
  QTest::newRow("second player, turn 1") << false << 1 << true;
  QTest::newRow("second player, turn 2") << false << 2 << false;
}

void BattleTurnTest::turnSetUp() {
  QFETCH(bool, playerFirst);
  QFETCH(int, turn);
  QFETCH(bool, own);
  BattleFixture battle;
  battle.hold(BattleFixture::matchState(playerFirst, turn));
  BattleScene& scene = battle.open();
  QCOMPARE(battle.text("READY"), own ? QStringLiteral("PRESS WHEN READY") : QStringLiteral("WAITING FOR OPPONENT"));
  QCOMPARE(widget(scene, "ExchangeChakra")->isVisible(), own);
  QCOMPARE(widget(scene, "Chakra")->isVisible(), own);
  // The player's pool 1, 0, 2, 0 and its total.
  QCOMPARE(amount(scene, "Taijutsu"), QStringLiteral("x1"));
  QCOMPARE(amount(scene, "Bloodline"), QStringLiteral("x0"));
  QCOMPARE(amount(scene, "Ninjutsu"), QStringLiteral("x2"));
  QCOMPARE(amount(scene, "Genjutsu"), QStringLiteral("x0"));
  QCOMPARE(amount(scene, "Random"), QStringLiteral("x3"));
  // The clock's colours: red on the own turn, teal on the opponent's.
  const QString clock = widget(scene, "Timer")->styleSheet();
  QVERIFY2(clock.contains(own ? "#c02222" : "#22c090"), qPrintable(clock));
  if (own) {
    QCOMPARE(QString::fromStdString(scene.chakra_pool().dump()), QStringLiteral("[1.0,0.0,2.0,0.0,3.0]"));
    QCOMPARE(QString::fromStdString(scene.debt_pool().dump()), QStringLiteral("[0,0,0,0,0]"));
    QVERIFY(scene.skill_list().empty());
    QVERIFY(!scene.exchanged());
  }
}

void BattleTurnTest::clockAtZeroPassesTheOwnTurn_data() {
  QTest::addColumn<int>("turn");
  QTest::addColumn<bool>("passed");
  QTest::newRow("own turn") << 0 << true;
  QTest::newRow("enemy turn") << 1 << false;
}

void BattleTurnTest::clockAtZeroPassesTheOwnTurn() {
  QFETCH(int, turn);
  QFETCH(bool, passed);
  BattleFixture battle;
  wire::Json state = BattleFixture::matchState(true, turn);
  // 65 s gone: no time left.
  state["matchServerTime"] = 1767168000 + 65;
  battle.hold(state);
  battle.respond(kAct, "");
  battle.open();
  if (!passed) {
    QTest::qWait(300);
    QVERIFY(battle.bodiesOf(kAct).empty());
    return;
  }
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf(kAct).size() == 1; }));
  const wire::Json expected{{"actUserID", "21"}, {"actions", "[]"}, {"match_id", "77"}, {"match_type", "1"},
                            {"sk", "sk-21"}};
  QCOMPARE(QString::fromStdString(battle.bodiesOf(kAct).front().dump()), QString::fromStdString(expected.dump()));
  QCOMPARE(battle.text("READY"), QStringLiteral("WAITING FOR SERVER"));
  QVERIFY(!battle.scene().findChild<QWidget*>("ExchangeChakra")->isVisible());
  // Sent once: the reply lets the held state decide again, and it is still the same turn.
  QTest::qWait(300);
  QCOMPARE(battle.bodiesOf(kAct).size(), std::size_t(1));
}

void BattleTurnTest::missingRecordsReturnToTheLobby_data() {
  QTest::addColumn<int>("missing");
  QTest::newRow("an unknown rank") << 0;
  QTest::newRow("fewer than four skills") << 1;
}

void BattleTurnTest::missingRecordsReturnToTheLobby() {
  QFETCH(int, missing);
  BattleFixture battle;
  wire::Json state = BattleFixture::matchState();
  if (missing == 0) {
    wire::Json user = userObject(BattleFixture::kPlayer);
    user["rank"] = 9;
    battle.respond(BattleFixture::kUser, user.dump());
  } else {
    // Character 7 is known but owns no skill.
    wire::Json record = characterRecord(7);
    std::vector<wire::Json> roster;
    for (qint64 id = 1; id <= 7; ++id) roster.push_back(characterRecord(id));
    loadCached(battle.services(), battle.services().characters(), wire::RecordKind::Character, roster,
               &Characters::loadCharacters);
    BattleFixture::playerOf(state, BattleFixture::kOpponent)["team"][2]["id_character"] = 7;
  }
  battle.hold(state);
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("back to the lobby"));
  battle.open();
  QVERIFY(BattleFixture::waitFor([&] { return !battle.frame().opened.isEmpty(); }));
  QCOMPARE(battle.frame().opened, QStringList{"Lobby"});
  QVERIFY(!battle.services().battleManager().during_match());
}

// F5 builds the screen anew from what it holds: the turn a poll brought in.
void BattleTurnTest::rebuildShowsTheHeldState() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState(true, 0));
  battle.open();
  wire::Json next = BattleFixture::matchState(true, 1);
  BattleFixture::playerOf(next, BattleFixture::kOpponent)["team"][0]["health"] = 0;
  battle.respond(BattleFixture::kMatchState, wire::compact(next));
  QVERIFY(BattleFixture::waitFor([&] { return battle.text("READY") == QStringLiteral("WAITING FOR OPPONENT"); }));
  BattleScene& rebuilt = battle.open();
  QVERIFY(rebuilt.finished_loading());
  QCOMPARE(battle.text("READY"), QStringLiteral("WAITING FOR OPPONENT"));
  QCOMPARE(rebuilt.panel(3).health().update_health_to, 0.0);
  QCOMPARE(rebuilt.panel(0).health().update_health_to, 100.0);
}

QTEST_MAIN(BattleTurnTest)
#include "BattleTurnTest.moc"
