// The battle screen's life: the loading overlay up until the profiles, the own team and the
// loading timer are all done; the turn
// passed when the clock runs out; records the screen cannot play sending it back to the lobby;
// a rebuild from the held state; the options' colours and muted chat; the chat's text-entry box.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "BattleFixture.h"
#include "data/characters/Characters.h"
#include "data/options/OptionsStore.h"
#include "data/ranks/Ranks.h"
#include "ingame/battle/chat/Chat.h"
#include "window/TextEntryBox.h"
#include "ingame/battle/BattleScene.h"
#include "ingame/battle/panels/CharacterPanel.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "ingame/battle/panels/EffectIcon.h"
#include "singletons/BattleManager.h"
#include "wire/CompactJson.h"

Q_DECLARE_METATYPE(wire::Json)

class BattleTurnTest : public QObject {
  Q_OBJECT
 private slots:
  void overlayWaitsForTheLoadingTimer();
  void clockAtZeroPassesTheOwnTurn_data();
  void clockAtZeroPassesTheOwnTurn();
  void ownTurnFollowsTheLateActReply();
  void missingRecordsReturnToTheLobby_data();
  void missingRecordsReturnToTheLobby();
  void rebuildShowsTheHeldState();
  void optionsReachTheScreen();
  void pictureModeAtStartAndOnChange();
  void newStateClearsTheAim();
  void teamsStayPutBetweenTurns();
  void chatLineKeepsItsLastText();
};

namespace {

const QString kAct = QStringLiteral("battle/classes/act/");

QWidget* widget(BattleScene& scene, const char* name) { return scene.findChild<QWidget*>(QString::fromLatin1(name)); }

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

// The player's next turn arrives by the poll while the passed turn's reply is still out: it is
// shown as the opponent's until the reply comes, then set up as the player's own.
void BattleTurnTest::ownTurnFollowsTheLateActReply() {
  BattleFixture battle;
  wire::Json passed = BattleFixture::matchState(true, 0);
  passed["matchServerTime"] = 1767168000 + 65;
  battle.hold(passed);
  battle.holdOn(kAct);
  battle.respond(kAct, "");
  battle.respond(BattleFixture::kMatchState, wire::compact(BattleFixture::matchState(true, 2)));
  BattleScene& scene = battle.open();
  QVERIFY(BattleFixture::waitFor([&] { return battle.heldRequests() == 1; }));
  QVERIFY(BattleFixture::waitFor([&] {
    return battle.services().battleManager().matchState()["turn"] == 2 &&
           battle.text("READY") == QStringLiteral("WAITING FOR OPPONENT");
  }));
  QVERIFY(!widget(scene, "ExchangeChakra")->isVisible());
  battle.releaseHeld();
  QVERIFY(BattleFixture::waitFor([&] { return battle.text("READY") == QStringLiteral("PRESS WHEN READY"); }));
  QVERIFY(widget(scene, "ExchangeChakra")->isVisible());
  QCOMPARE(scene.turn().debt_pool(), (ChakraPool{0, 0, 0, 0, 0}));
  QVERIFY(scene.turn().skill_list().empty());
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
    std::vector<wire::Json> roster;
    for (qint64 id = 1; id <= 7; ++id) roster.push_back(characterRecord(id));
    loadCached(battle.services(), battle.services().characters(), wire::RecordKind::Character, roster,
               &Characters::loadCharacters);
    BattleFixture::playerOf(state, BattleFixture::kOpponent)["team"][2]["id_character"] = 7;
  }
  battle.hold(state);
  battle.openExpectingTheLobby();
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

// The battle colours and the muted chat from the options, and a change applied while it is open.
void BattleTurnTest::optionsReachTheScreen() {
  BattleFixture battle;
  OptionsStore& options = battle.services().optionsStore();
  options.set("battleWindowColor", "ff112233");
  options.set("skillBGColor", "80445566");
  options.set("defaultMuted", true);
  options.save();
  options.load();
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  const auto style = [&](const char* name) { return widget(scene, name)->styleSheet(); };
  QVERIFY2(style("Info").contains("rgba(17, 34, 51, 255)"), qPrintable(style("Info")));
  QVERIFY2(scene.findChild<Chat*>()->background().styleSheet().contains("rgba(17, 34, 51, 255)"),
           qPrintable(scene.findChild<Chat*>()->background().styleSheet()));
  const auto skillsRows = [&](const char* colour) {
    for (int slot = 0; slot < 3; ++slot) {
      const QString row = battle.panel(slot).findChild<QWidget*>("Skills")->styleSheet();
      if (!row.contains(QLatin1String(colour))) return row;
    }
    return QString();
  };
  QVERIFY2(skillsRows("#80445566").isEmpty(), qPrintable(skillsRows("#80445566")));
  QVERIFY2(style("Descriptions").contains("rgba(0, 0, 0, 0)"), qPrintable(style("Descriptions")));
  QVERIFY(scene.findChild<Chat*>()->silenced());

  options.set("battleWindowColor", "ff010203");
  options.set("skillBGColor", "ff0a0b0c");
  options.save();
  options.load();
  QVERIFY2(style("Info").contains("rgba(1, 2, 3, 255)"), qPrintable(style("Info")));
  QVERIFY2(skillsRows("#ff0a0b0c").isEmpty(), qPrintable(skillsRows("#ff0a0b0c")));
}

// "oldFacepics" true opens the panels in face mode with "oldboom"; switched off while the
// screen is open, every panel turns to render mode.
void BattleTurnTest::pictureModeAtStartAndOnChange() {
  BattleFixture battle;
  OptionsStore& options = battle.services().optionsStore();
  options.set("oldFacepics", true);
  options.save();
  options.load();
  battle.hold(BattleFixture::matchState());
  battle.open();
  for (int slot = 0; slot < 6; ++slot) {
    CharacterPanel& panel = battle.panel(slot);
    QVERIFY(panel.health().isVisible());
    QVERIFY(!panel.renderHealth().isVisible());
    QCOMPARE(panel.lastAnimation(), QStringLiteral("oldboom"));
  }
  options.set("oldFacepics", false);
  options.save();
  options.load();
  for (int slot = 0; slot < 6; ++slot) {
    QVERIFY(!battle.panel(slot).health().isVisible());
    QVERIFY(battle.panel(slot).renderHealth().isVisible());
  }
}

// Target markers and usage markers of the last turn are gone once the next state is applied,
// whoever acts in it.
void BattleTurnTest::newStateClearsTheAim() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState(true, 0));
  battle.open();
  for (int next : {2, 3}) {
    for (int slot : {0, 3}) {
      battle.panel(slot).targettable();
      QVERIFY(battle.panel(slot).targetShown());
      QVERIFY(battle.panel(slot).newUseEffect(11, 0, {QStringLiteral("aimed")}, 8));
    }
    battle.respond(BattleFixture::kMatchState, wire::compact(BattleFixture::matchState(true, next)));
    QVERIFY(BattleFixture::waitFor([&] {
      return battle.services().battleManager().matchState()["turn"] == next && !battle.panel(0).targetShown() &&
             !battle.panel(3).targetShown();
    }));
    for (int slot : {0, 3}) {
      for (const EffectIcon* icon : battle.panel(slot).effects().icons()) QVERIFY(!icon->usage_effect);
    }
  }
}

// "ab" typed into the box, both letters erased, then Send: the chat sends "a".
void BattleTurnTest::chatLineKeepsItsLastText() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  auto* chat = scene.findChild<Chat*>();
  QTest::mouseClick(&chat->typeField(), Qt::LeftButton);
  auto* box = scene.findChild<TextEntryBox*>("TextBox");
  QVERIFY(BattleFixture::waitFor([&] { return box->isVisible(); }));
  QCOMPARE(box->caption(), QStringLiteral("Chat:"));
  QTest::keyClicks(box->entry(), "ab");
  QCOMPARE(chat->typeField().text(), QStringLiteral("ab"));
  QTest::keyClick(box->entry(), Qt::Key_Backspace);
  QTest::keyClick(box->entry(), Qt::Key_Backspace);
  QTest::mouseClick(box->findChild<QAbstractButton*>("SendButton"), Qt::LeftButton);
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf("battle/classes/chat/").size() == 1; }));
  QCOMPARE(battle.bodiesOf("battle/classes/chat/").front()["message"], "\"a\"");
  QVERIFY(!box->isVisible());
  QVERIFY(box->entry()->text().isEmpty());
}

// The exchange button and the counters hide in the opponent's turn without moving the teams.
void BattleTurnTest::teamsStayPutBetweenTurns() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState(true, 0));
  BattleScene& scene = battle.open();
  const auto place = [&](const char* name) { return widget(scene, name)->mapTo(&scene, QPoint(0, 0)); };
  const QPoint own = place("UserTeam");
  const QPoint enemy = place("EnemyTeam");
  battle.respond(BattleFixture::kMatchState, wire::compact(BattleFixture::matchState(true, 1)));
  QVERIFY(BattleFixture::waitFor([&] { return battle.text("READY") == QStringLiteral("WAITING FOR OPPONENT"); }));
  QVERIFY(!widget(scene, "ExchangeChakra")->isVisible());
  QTest::qWait(50);
  QCOMPARE(place("UserTeam"), own);
  QCOMPARE(place("EnemyTeam"), enemy);
}

QTEST_MAIN(BattleTurnTest)
#include "BattleTurnTest.moc"
