// The battle screen's match-state poll against a loopback server: the exact body with its
// digest, one poll at a time a second after the reply, a new turn applied, a same-turn reply
// that only keeps the clock in step, malformed states that change nothing, and the end marker.
#include <QCryptographicHash>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "BattleFixture.h"
#include "ingame/battle/BattleScene.h"
#include "ingame/battle/TurnClock.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "ingame/battle/panels/CharacterPanel.h"
#include "platform/FrameClock.h"
#include "singletons/BattleManager.h"
#include "wire/CompactJson.h"

Q_DECLARE_METATYPE(wire::Json)

class BattlePollTest : public QObject {
  Q_OBJECT
 private slots:
  void pollCarriesTheMatchAndTheDigest();
  void nextPollFollowsTheReply();
  void newTurnIsApplied();
  void sameTurnLeavesThePanels();
  // Qt Test runs a slot ending in _data first, then calls the slot of the same name once per row
  // it added.
  void clockIsSetAgainWhenItDrifts_data();
  void clockIsSetAgainWhenItDrifts();
  void badStatesLeaveTheHeldState_data();
  void badStatesLeaveTheHeldState();
  void endMarkerStopsThePoll();
  void stalledTurnIsNudged_data();
  void stalledTurnIsNudged();
};

namespace {

const QString kPath = BattleFixture::kMatchState;

// Gives the 32 hex digits, not the 16 raw bytes; the digest below hashes that text again.
QByteArray md5(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex(); }

// Null when the scene has no timer of this name, which callers check before using it.
QTimer* pollTimer(BattleScene& scene) { return scene.findChild<QTimer*>(QStringLiteral("PollTimer")); }

// Sends the next poll now and waits until its reply has been handled.
bool pollNow(BattleFixture& battle) {
  QTimer* timer = pollTimer(battle.scene());
  // Counted before the timer is shortened, so that only a request sent from here on can end the
  // wait.
  const std::size_t before = battle.bodiesOf(kPath).size();
  // An inactive timer means that a request is still under way or that polling has stopped, so
  // there is no poll to bring forward.
  if (timer == nullptr || !timer->isActive()) return false;
  timer->start(0);
  // The timer is single shot and runs again only once the reply is handled. The larger count
  // together with an active timer therefore means a finished round trip, not just a sent request.
  return BattleFixture::waitFor([&] { return battle.bodiesOf(kPath).size() > before && timer->isActive(); });
}

std::string text(const wire::Json& state) { return wire::compact(state); }

}  // namespace

void BattlePollTest::pollCarriesTheMatchAndTheDigest() {
  BattleFixture battle;
  wire::Json state = BattleFixture::matchState();
  // A chat that isn't null shows that the digest leaves the chat out, as the expected value is
  // computed without it.
  state["chat"] = "[]";
  battle.hold(state);
  battle.open();
  QVERIFY(pollNow(battle));
  wire::Json withoutChat = state;
  withoutChat.erase("chat");
  // The inner hash covers the compact text of the state, "0" is appended to its hex digits, and
  // the result is hashed once more.
  const QByteArray digest = md5(md5(QByteArray::fromStdString(wire::compact(withoutChat))) + "0");
  // The ids and the match type travel as strings here, although the held state has them as
  // numbers.
  const wire::Json expected{{"userID", "21"}, {"match_id", "77"}, {"match_type", "1"},
                            {"h", digest.toStdString()}, {"sk", "sk-21"}};
  QCOMPARE(QString::fromStdString(battle.bodiesOf(kPath).front().dump()), QString::fromStdString(expected.dump()));
}

void BattlePollTest::nextPollFollowsTheReply() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  QTimer* timer = pollTimer(scene);
  QVERIFY(timer != nullptr);
  // Single shot keeps polls from overlapping: a slow reply delays the next request instead of
  // letting requests pile up.
  QVERIFY(timer->isSingleShot());
  QCOMPARE(timer->interval(), 1000);
  // The first poll waits a full interval too, so none has been sent when loading ends.
  QVERIFY(battle.bodiesOf(kPath).empty());
  // Each reply starts the timer again: polls keep coming, one after another.
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf(kPath).size() >= 2; }));
  QCOMPARE(timer->interval(), 1000);
}

void BattlePollTest::newTurnIsApplied() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState(true, 0));
  BattleScene& scene = battle.open();
  QCOMPARE(battle.text("READY"), QStringLiteral("PRESS WHEN READY"));
  wire::Json next = BattleFixture::matchState(true, 1);
  // Health 0 is a valid value, the lower end of the accepted range.
  BattleFixture::playerOf(next, BattleFixture::kPlayer)["team"][0]["health"] = 0;
  BattleFixture::playerOf(next, BattleFixture::kOpponent)["team"][2]["health"] = 25;
  // 20 s into the turn: the clock check at the end expects the remaining 40 s of a 60 s turn, with
  // 2 s of slack for the time the test itself takes.
  next["matchServerTime"] = 1767168100;
  next["turnStartTime"] = 1767168080;
  battle.respond(kPath, text(next));
  QVERIFY(pollNow(battle));
  QCOMPARE(battle.services().battleManager().matchState(), next);
  // With the player in the first entry, turn 0 is the player's and turn 1 the opponent's, so the
  // label shows that the turn was taken over.
  QCOMPARE(battle.text("READY"), QStringLiteral("WAITING FOR OPPONENT"));
  QCOMPARE(scene.panel(0).health().update_health_to, 0.0);
  // Panels 0 to 2 are the player's and 3 to 5 the opponent's, so the opponent's team entry 2 is
  // panel 3 + 2 = 5.
  QCOMPARE(scene.panel(5).health().update_health_to, 25.0);
  QCOMPARE(scene.clock().timer().isActive(), true);
  QVERIFY(qAbs(scene.clock().timer().remainingTime() - 40000) < 2000);
}

void BattlePollTest::sameTurnLeavesThePanels() {
  BattleFixture battle;
  const wire::Json held = BattleFixture::matchState(true, 2);
  battle.hold(held);
  BattleScene& scene = battle.open();
  wire::Json same = held;
  // Health changes while the turn stays 2, so neither the panel nor the held state may take it
  // over.
  BattleFixture::playerOf(same, BattleFixture::kPlayer)["team"][0]["health"] = 10;
  same["chat"] = "[\"hi\"]";
  battle.respond(kPath, text(same));
  QVERIFY(pollNow(battle));
  QCOMPARE(scene.panel(0).health().update_health_to, 100.0);
  // The chat is the one part of a same-turn reply expected in the held state; the health of 10
  // must not show up there.
  wire::Json withChat = held;
  withChat["chat"] = "[\"hi\"]";
  QCOMPARE(battle.services().battleManager().matchState(), withChat);
}

void BattlePollTest::clockIsSetAgainWhenItDrifts_data() {
  // Seconds from the turn start to the server time in the reply; the second column is what the
  // clock shows afterwards.
  QTest::addColumn<int>("serverElapsed");
  QTest::addColumn<int>("shownElapsed");
  // The held state started the clock 10 s into the turn.
  QTest::newRow("5 s behind is kept") << 15 << 10;
  // The limit is a difference of more than 5 s in either direction: against the 10 s shown, 15 and
  // 5 are tolerated, while 16 and 4 replace the value.
  QTest::newRow("6 s behind is set again") << 16 << 16;
  QTest::newRow("5 s ahead is kept") << 5 << 10;
  QTest::newRow("6 s ahead is set again") << 4 << 4;
}

void BattlePollTest::clockIsSetAgainWhenItDrifts() {
  QFETCH(int, serverElapsed);
  QFETCH(int, shownElapsed);
  BattleFixture battle;
  const wire::Json held = BattleFixture::matchState(true, 0);
  battle.hold(held);
  BattleScene& scene = battle.open();
  // The next frame lets the full bar of the own turn follow the clock's timer.
  battle.services().frameClock().step(0);
  QCOMPARE(scene.clock().elapsedShown(), 10);
  wire::Json same = held;
  // Only the server time moves. Turn and turn start stay as held, so the reply counts as the same
  // turn.
  same["matchServerTime"] = 1767168000 + serverElapsed;
  battle.respond(kPath, text(same));
  QVERIFY(pollNow(battle));
  QCOMPARE(scene.clock().elapsedShown(), shownElapsed);
}

void BattlePollTest::badStatesLeaveTheHeldState_data() {
  QTest::addColumn<QByteArray>("reply");
  // Starts from a valid state of turn 1 and breaks one thing. If such a reply were accepted, the
  // held state and the ready label would both change, which is what the test looks at.
  const auto bad = [](const std::function<void(wire::Json&)>& change) {
    wire::Json state = BattleFixture::matchState(true, 1);
    change(state);
    return QByteArray::fromStdString(wire::compact(state));
  };
  auto& player = BattleFixture::playerOf;
  const qint64 me = BattleFixture::kPlayer;
  QTest::newRow("not JSON") << QByteArray("<html>busy</html>");
  QTest::newRow("an array") << QByteArray("[1,2]");
  QTest::newRow("no turn") << bad([](wire::Json& s) { s.erase("turn"); });
  QTest::newRow("turn as a word") << bad([](wire::Json& s) { s["turn"] = "next"; });
  QTest::newRow("no users_state") << bad([](wire::Json& s) { s.erase("users_state"); });
  // Removes the second entry, the opponent's, because the player stands first in this state.
  QTest::newRow("one player state") << bad([](wire::Json& s) { s["users_state"].erase(1); });
  QTest::newRow("three members missing") << bad([&](wire::Json& s) { player(s, me)["team"] = wire::Json::array(); });
  QTest::newRow("a member no object") << bad([&](wire::Json& s) { player(s, me)["team"][1] = 7; });
  // Health runs from 0 to 100 inclusive, so 101 and -1 are the nearest values outside it.
  QTest::newRow("health above 100") << bad([&](wire::Json& s) { player(s, me)["team"][0]["health"] = 101; });
  QTest::newRow("health below 0") << bad([&](wire::Json& s) { player(s, me)["team"][0]["health"] = -1; });
  QTest::newRow("health as a word") << bad([&](wire::Json& s) { player(s, me)["team"][0]["health"] = "full"; });
  QTest::newRow("three skills") << bad([&](wire::Json& s) { player(s, me)["team"][2]["skills"].erase(0); });
  QTest::newRow("effects no list") << bad([&](wire::Json& s) { player(s, me)["team"][2]["effects"] = "none"; });
  QTest::newRow("energy short") << bad([&](wire::Json& s) { player(s, me)["chakra_pool"] = {1, 2}; });
  QTest::newRow("energy as words") << bad([&](wire::Json& s) { player(s, me)["chakra_pool"] = {"a", "b", "c", "d"}; });
  QTest::newRow("times as words") << bad([](wire::Json& s) { s["turnStartTime"] = "noon"; });
  // Index 4 is the last of the five costs; the next row drops the first class instead, which also
  // leaves four.
  QTest::newRow("costs of four") << bad([&](wire::Json& s) { player(s, me)["team"][0]["skills"][1]["chakra"].erase(4); });
  QTest::newRow("classes of four") << bad([&](wire::Json& s) { player(s, me)["team"][0]["skills"][1]["classes"].erase(0); });
  QTest::newRow("skill id as a word") << bad([&](wire::Json& s) { player(s, me)["team"][0]["skills"][0]["id_skill"] = "x"; });
  // Well formed, but not among the loaded records: skills end at id 24 and characters at id 6.
  QTest::newRow("unknown skill") << bad([&](wire::Json& s) { player(s, me)["team"][0]["skills"][0]["id_skill"] = 999; });
  QTest::newRow("unknown character") << bad([&](wire::Json& s) { player(s, me)["team"][0]["id_character"] = 999; });
  // Shared by the next three rows. Two of them copy it and spoil one field; the last repeats it
  // unchanged, so only the length of the list differs there.
  const wire::Json effect{{"owner_slot", 3}, {"reuse", false}, {"multiple", false}, {"effect_pic_id", 2},
                          {"id_effect", 5}, {"stacks", 1}, {"subeffects", wire::Json::array()}};
  QTest::newRow("unknown effect picture") << bad([&](wire::Json& s) {
    wire::Json unknown = effect;
    unknown["effect_pic_id"] = 999;
    player(s, me)["team"][1]["effects"].push_back(unknown);
  });
  QTest::newRow("effect without parts") << bad([&](wire::Json& s) {
    wire::Json partless = effect;
    partless.erase("subeffects");
    player(s, me)["team"][1]["effects"].push_back(partless);
  });
  QTest::newRow("ten thousand effects") << bad([&](wire::Json& s) {
    player(s, me)["team"][1]["effects"] = wire::Json(std::vector<wire::Json>(10000, effect));
  });
}

void BattlePollTest::badStatesLeaveTheHeldState() {
  QFETCH(QByteArray, reply);
  BattleFixture battle;
  const wire::Json held = BattleFixture::matchState(true, 0);
  battle.hold(held);
  BattleScene& scene = battle.open();
  battle.respond(kPath, reply.toStdString());
  // A true result already means that the timer was started again after the bad reply.
  QVERIFY(pollNow(battle));
  QCOMPARE(battle.services().battleManager().matchState(), held);
  QCOMPARE(battle.text("READY"), QStringLiteral("PRESS WHEN READY"));
  QCOMPARE(scene.panel(0).health().update_health_to, 100.0);
  // The screen keeps polling.
  QVERIFY(pollNow(battle));
}

void BattlePollTest::endMarkerStopsThePoll() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  QTimer* timer = pollTimer(scene);
  // Set before the poll, since the end marker makes the screen send this request by itself.
  battle.respond(QStringLiteral("battle/matchmaking/match_status/"), "21");
  // The marker and its separator stand before the JSON, so the reply as a whole doesn't parse as a
  // state.
  battle.respond(kPath, "ENEMY LOST$$${\"winner\":21,\"users_state\":\"[]\"}");
  // pollNow() can't be used here: it waits for the timer to run again, and after the end marker it
  // must stay stopped.
  timer->start(0);
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf(kPath).size() == 1 && !timer->isActive(); }));
  // Longer than the 1000 ms interval, so a timer started again by mistake would have sent a second
  // request by now.
  QTest::qWait(1500);
  QCOMPARE(battle.bodiesOf(kPath).size(), std::size_t(1));
  QVERIFY(!timer->isActive());
  // The end goes to the winner check; the lobby waits for the player to confirm the result.
  QVERIFY(BattleFixture::waitFor([&] { return !services().battleManager().during_match(); }));
  QCOMPARE(battle.bodiesOf(QStringLiteral("battle/matchmaking/match_status/")).size(), std::size_t(1));
  // Gives the screen time to leave unasked before the check that no screen was opened.
  QTest::qWait(2500);
  QVERIFY(battle.frame().opened.isEmpty());
}

void BattlePollTest::stalledTurnIsNudged_data() {
  QTest::addColumn<int>("age");
  QTest::addColumn<bool>("nudged");
  // The limit itself doesn't count as stalled: a turn is nudged from 91 s on, not at 90 s.
  QTest::newRow("90 s old") << 90 << false;
  QTest::newRow("91 s old") << 91 << true;
}

// The act requests without actions: the nudges, not the turn the clock passes.
static std::vector<wire::Json> nudgesOf(const BattleFixture& battle) {
  std::vector<wire::Json> nudges;
  for (const wire::Json& body : battle.bodiesOf(QStringLiteral("battle/classes/act/"))) {
    // Both kinds of request go to the same path, and the missing "actions" key is what tells a
    // nudge apart.
    if (!body.contains("actions")) nudges.push_back(body);
  }
  return nudges;
}

void BattlePollTest::stalledTurnIsNudged() {
  QFETCH(int, age);
  QFETCH(bool, nudged);
  const QString act = QStringLiteral("battle/classes/act/");
  BattleFixture battle;
  const wire::Json held = BattleFixture::matchState(true, 0);
  battle.hold(held);
  battle.open();
  wire::Json stalled = held;
  // The turn number stays 0, so only the age of the turn can set off the nudge.
  stalled["matchServerTime"] = 1767168000 + age;
  battle.respond(kPath, text(stalled));
  battle.respond(act, "");
  QVERIFY(pollNow(battle));
  // A second poll with the same reply shows that the nudge is repeated for a turn that stays
  // stalled, hence the two expected below.
  QVERIFY(pollNow(battle));
  if (nudged) {
    QVERIFY(BattleFixture::waitFor([&] { return nudgesOf(battle).size() == 2; }));
    // Unlike in the poll body, the user id and match type are numbers here; the match id is still
    // a string.
    const wire::Json expected{{"actUserID", 21}, {"match_id", "77"}, {"match_type", 1}, {"sk", "sk-21"}};
    QCOMPARE(QString::fromStdString(nudgesOf(battle).front().dump()), QString::fromStdString(expected.dump()));
  } else {
    // Nothing signals that a nudge was left out, so the test allows a late one 300 ms to arrive
    // before it checks.
    QTest::qWait(300);
    QVERIFY(nudgesOf(battle).empty());
  }
}

QTEST_MAIN(BattlePollTest)
#include "BattlePollTest.moc"
