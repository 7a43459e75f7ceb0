// The battle screen as it opens: the frame set-up, both teams on their panels for both player
// orders, the health bars, whose turn it is with its clock, counters and working data, and a
// held state it cannot play.
#include <QFrame>
#include <QLabel>
#include <QtTest>

#include "BattleFixture.h"
#include "ingame/battle/BattleScene.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "ingame/battle/panels/CharacterPanel.h"
#include "singletons/BattleManager.h"

// Opens the battle screen on a match state chosen by the test and checks what it shows and exposes
// right after opening. Each test builds its own BattleFixture and gives it the state to hold
// before the screen is made; it then reads the scene's widgets, panels and turn data, or expects
// the lobby when the state cannot be played. A slot ending in _data supplies the rows for the slot
// it is named after, which Qt Test runs once per row. The metatype declaration lets those rows
// carry wire::Json values.
Q_DECLARE_METATYPE(wire::Json)

class BattleSceneTest : public QObject {
  Q_OBJECT
 private slots:
  void frameIsSetUpForTheMatch();
  void teamsAreMappedToTheirSlots_data();
  void teamsAreMappedToTheirSlots();
  void whoseTurnItIs_data();
  void whoseTurnItIs();
  void unplayableStateReturnsToTheLobby_data();
  void unplayableStateReturnsToTheLobby();
};

namespace {

// Looks for the row first and for the panel inside it, because both rows use the names Character1
// to Character3; k counts from 0, so k = 2 finds Character3. Gives null if either is not found,
// which callers must check.
CharacterPanel* panelIn(BattleScene& scene, const char* team, int k) {
  auto* row = scene.findChild<QFrame*>(QString::fromLatin1(team));
  return row ? row->findChild<CharacterPanel*>(QStringLiteral("Character%1").arg(k + 1)) : nullptr;
}

}  // namespace

void BattleSceneTest::frameIsSetUpForTheMatch() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  battle.open();
  using Button = FrameControls::TopBarButton;
  QCOMPARE(battle.frame().shown[Button::Surrender], true);
  QCOMPARE(battle.frame().shown[Button::Missions], true);
  QCOMPARE(battle.frame().f5Blocked, false);
  QVERIFY(battle.services().battleManager().during_match());
  QVERIFY(battle.frame().opened.isEmpty());
}

void BattleSceneTest::teamsAreMappedToTheirSlots_data() {
  QTest::addColumn<bool>("playerFirst");
  QTest::addColumn<QList<int>>("ownSlots");
  QTest::addColumn<QList<int>>("enemySlots");
  // Slots are numbered across the match: whoever is first holds 0 to 2 and the second player 3 to
  // 5, so the two lists swap with the order.
  QTest::newRow("player first") << true << QList<int>{0, 1, 2} << QList<int>{3, 4, 5};
  QTest::newRow("player second") << false << QList<int>{3, 4, 5} << QList<int>{0, 1, 2};
}

void BattleSceneTest::teamsAreMappedToTheirSlots() {
  QFETCH(bool, playerFirst);
  QFETCH(QList<int>, ownSlots);
  QFETCH(QList<int>, enemySlots);
  BattleFixture battle;
  battle.hold(BattleFixture::matchState(playerFirst));
  BattleScene& scene = battle.open();
  // Expected by team and member, not by slot: the player's second member has 90 whether it sits in
  // slot 1 or slot 4.
  const QList<int> ownHealth{100, 90, 80};
  const QList<int> enemyHealth{70, 60, 50};
  for (int k = 0; k < 3; ++k) {
    CharacterPanel* own = panelIn(scene, "UserTeam", k);
    CharacterPanel* enemy = panelIn(scene, "EnemyTeam", k);
    // A failed QVERIFY leaves the test function, so the lines below never see a null panel.
    QVERIFY(own != nullptr && enemy != nullptr);
    QCOMPARE(own->character_slot, ownSlots[k]);
    QCOMPARE(enemy->character_slot, enemySlots[k]);
    QCOMPARE(own->name(), BattleFixture::kPlayerTeam[k]);
    QCOMPARE(enemy->name(), BattleFixture::kOpponentTeam[k]);
    QCOMPARE(own->health().update_health_to, ownHealth[k]);
    QCOMPARE(enemy->health().update_health_to, enemyHealth[k]);
  }
  // The own team is drawn below the opponent's.
  QVERIFY(scene.findChild<QFrame*>("UserTeam")->y() > scene.findChild<QFrame*>("EnemyTeam")->y());
  QCOMPARE(scene.isUserCharacterFromAbsoluteSlot(ownSlots[0]), true);
  QCOMPARE(scene.isUserCharacterFromAbsoluteSlot(enemySlots[0]), false);
}

void BattleSceneTest::whoseTurnItIs_data() {
  QTest::addColumn<bool>("playerFirst");
  QTest::addColumn<int>("turn");
  QTest::addColumn<QString>("label");
  // Even turns belong to the first player and odd ones to the second, so turn 5 is the player's
  // own only when playerFirst is false.
  QTest::newRow("first player, even turn") << true << 4 << "PRESS WHEN READY";
  QTest::newRow("first player, odd turn") << true << 5 << "WAITING FOR OPPONENT";
  QTest::newRow("second player, even turn") << false << 4 << "WAITING FOR OPPONENT";
  QTest::newRow("second player, odd turn") << false << 5 << "PRESS WHEN READY";
}

void BattleSceneTest::whoseTurnItIs() {
  QFETCH(bool, playerFirst);
  QFETCH(int, turn);
  QFETCH(QString, label);
  BattleFixture battle;
  battle.hold(BattleFixture::matchState(playerFirst, turn));
  BattleScene& scene = battle.open();
  QCOMPARE(battle.text("READY"), label);
  // The acting team's row is framed in colour, the other's not.
  const bool own = label == QLatin1String("PRESS WHEN READY");
  const QString acting = scene.findChild<QFrame*>(own ? "UserTeam" : "EnemyTeam")->styleSheet();
  const QString idle = scene.findChild<QFrame*>(own ? "EnemyTeam" : "UserTeam")->styleSheet();
  QVERIFY2(acting.contains(own ? "#e23232" : "#32e2c7"), qPrintable(acting));
  QVERIFY2(idle.contains("transparent"), qPrintable(idle));
  // The exchange button and the energy counters only on the own turn; the player's pool
  // 1, 0, 2, 0 and its total either way.
  QCOMPARE(scene.findChild<QWidget*>("ExchangeChakra")->isVisible(), own);
  QCOMPARE(scene.findChild<QWidget*>("Chakra")->isVisible(), own);
  // Pairs by index with the box names below; the last entry is the sum 1 + 0 + 2 + 0 = 3.
  const QStringList counts{"x1", "x0", "x2", "x0", "x3"};
  const QStringList boxes{"Taijutsu", "Bloodline", "Ninjutsu", "Genjutsu", "Random"};
  for (int k = 0; k < boxes.size(); ++k) {
    // The label name "amount" is the same in each box, so the search has to start from the box and
    // not from the scene.
    QCOMPARE(scene.findChild<QWidget*>(boxes[k])->findChild<QLabel*>("amount")->text(), counts[k]);
  }
  // The clock's colours: red on the own turn, teal on the opponent's.
  const QString clock = scene.findChild<QWidget*>("Timer")->styleSheet();
  QVERIFY2(clock.contains(own ? "#c02222" : "#22c090"), qPrintable(clock));
  if (own) {
    // The turn's working data starts afresh.
    QCOMPARE(scene.turn().chakra_pool(), (ChakraPool{1, 0, 2, 0, 3}));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(scene.turn().debt_pool(), (ChakraPool{0, 0, 0, 0, 0}));
    QVERIFY(scene.turn().skill_list().empty());
    QVERIFY(!scene.turn().exchanged());
  }
}

void BattleSceneTest::unplayableStateReturnsToTheLobby_data() {
  QTest::addColumn<wire::Json>("state");
  // Each edited state starts out playable and is spoiled in one place, so its row tests a single
  // reason. playerOf gives access to the entry inside the state passed in, so the edits change
  // that state.
  wire::Json stranger = BattleFixture::matchState();
  BattleFixture::playerOf(stranger, BattleFixture::kPlayer)["id_user"] = 99;
  wire::Json shortTeam = BattleFixture::matchState();
  // Indices start at 0, so this drops the third member and leaves two.
  BattleFixture::playerOf(shortTeam, BattleFixture::kOpponent)["team"].erase(2);
  wire::Json noCharacter = BattleFixture::matchState();
  BattleFixture::playerOf(noCharacter, BattleFixture::kPlayer)["team"][1].erase("id_character");
  QTest::newRow("nothing held") << wire::Json();
  QTest::newRow("the player in neither entry") << stranger;
  QTest::newRow("a team of two") << shortTeam;
  QTest::newRow("a member without a character") << noCharacter;
}

void BattleSceneTest::unplayableStateReturnsToTheLobby() {
  QFETCH(wire::Json, state);
  BattleFixture battle;
  battle.hold(state);
  // The check lies in this call, which takes the place of open() in the other tests.
  battle.openExpectingTheLobby();
}

QTEST_MAIN(BattleSceneTest)
#include "BattleSceneTest.moc"
