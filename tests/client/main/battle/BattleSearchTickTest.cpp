// The poller: resuming a search or a match at lobby entry, the poll after "CREATING MATCH",
// and the hand-over of the first state, against malformed and hostile replies.
#include <QtTest>

#include "MatchmakingFixture.h"
#include "ingame/main/battle/BattlePage.h"
#include "ingame/main/battle/SearchingBox.h"
#include "singletons/BattleManager.h"
#include "wire/CompactJson.h"

namespace {

// Serves the fixture's own state as a reply body, so a test can compare what the battle manager
// holds with matchState() as a JSON value, whatever the layout of the text.
std::string stateText() { return wire::compact(MatchmakingFixture::matchState()); }

// Each call changes a fresh state, so a row differs from a good reply by its one change and
// nothing carries over to the next row.
std::string stateWith(const std::function<void(wire::Json&)>& change) {
  wire::Json state = MatchmakingFixture::matchState();
  change(state);
  return wire::compact(state);
}

}  // namespace

// Every test builds its own MatchmakingFixture, sets replies before open() where lobby entry has
// to see them, and forces ticks with expire() so as not to sit through the poll interval. Qt Test
// pairs each _data slot with the test of the same name and runs that test once per row.
class BattleSearchTickTest : public QObject {
  Q_OBJECT
 private slots:
  void aRestartedSearchResumes_data();
  void aRestartedSearchResumes();
  void aRunningMatchOpensAtEntry_data();
  void aRunningMatchOpensAtEntry();
  void isSearchingRepliesThatReadIdle_data();
  void isSearchingRepliesThatReadIdle();
  void matchStateRepliesThatOpenNothing_data();
  void matchStateRepliesThatOpenNothing();
  void aMissingStateAfterCreatingMatchAsksAgainIn5s();
  void theStateIsHandedOverOnce();
};

void BattleSearchTickTest::aRestartedSearchResumes_data() {
  QTest::addColumn<int>("kind");
  QTest::newRow("ladder") << 0;
  QTest::newRow("quick") << 1;
  QTest::newRow("private") << 2;
}

// The reply has to be in place before open(), because entry itself asks whether a search is
// running. The hide comes before waitFor() runs the event loop, so the page is already hidden when
// the reply is handled.
void BattleSearchTickTest::aRestartedSearchResumes() {
  QFETCH(int, kind);
  MatchmakingFixture f;
  f.respond(MatchmakingFixture::kIsSearching, std::to_string(kind));
  f.open();
  f.page().hide();  // another page was showing
  QVERIFY(f.waitFor([&] { return f.lobby().queue == std::optional<int>(kind); }));
  QCOMPARE(f.lobby().logoPresses, 1);
  // FakeLobby only counts the logo press and touches no widget, so the page is visible again
  // through the code under test.
  QVERIFY(f.page().isVisible());
  QVERIFY(f.waitFor([&] { return f.box().isVisible(); }));
  // All three buttons lock, not just that of the resumed kind: with reply "2" the ladder and quick
  // buttons are disabled too.
  for (int each = 0; each < 3; ++each) QVERIFY(!f.kindButton(each)->isEnabled());
  QCOMPARE(f.queueText()->text(), QString());  // not written on this path
  // The match-state reply (no match) starts the poll; its tick asks the kind's update.
  QVERIFY(f.waitFor([&] { return f.pollTimer()->isActive(); }));
  QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
  QVERIFY(f.waitForRequests(f.path(kind, "update"), 1));
  QCOMPARE(f.lobby().battlesOpened, 0);
}

// A running match wins over both entry states: an empty is_searching reply and a quick search
// still going on.
void BattleSearchTickTest::aRunningMatchOpensAtEntry_data() {
  QTest::addColumn<std::string>("searching");
  QTest::newRow("idle") << std::string();
  QTest::newRow("while searching quick") << std::string("1");
}

void BattleSearchTickTest::aRunningMatchOpensAtEntry() {
  QFETCH(std::string, searching);
  MatchmakingFixture f;
  f.respond(MatchmakingFixture::kIsSearching, searching);
  f.respond(MatchmakingFixture::kMatchState, stateText());
  f.open();
  QVERIFY(f.waitFor([&] { return f.lobby().battlesOpened == 1; }));
  QCOMPARE(f.services().battleManager().matchState(), MatchmakingFixture::matchState());
  // The poll has to be at rest once the battle is open; a further tick could ask for the state
  // again.
  QVERIFY(!f.pollTimer()->isActive());
}

// Only the bare digits 0, 1 and 2 name a kind. "1.0" and " 1" are here because a lenient number
// parser would take them for 1, and the huge row because its 614,400 characters begin with a valid
// digit.
void BattleSearchTickTest::isSearchingRepliesThatReadIdle_data() {
  QTest::addColumn<std::string>("reply");
  QTest::newRow("empty") << std::string();
  QTest::newRow("unknown kind") << std::string("3");
  QTest::newRow("negative") << std::string("-1");
  QTest::newRow("a real") << std::string("1.0");
  QTest::newRow("spaced") << std::string(" 1");
  QTest::newRow("a word") << std::string("SEARCHING");
  QTest::newRow("JSON") << std::string(R"({"kind":1})");
  QTest::newRow("refused") << std::string("F");
  QTest::newRow("huge") << std::string(600 * 1024, '2');
}

void BattleSearchTickTest::isSearchingRepliesThatReadIdle() {
  QFETCH(std::string, reply);
  MatchmakingFixture f;
  f.respond(MatchmakingFixture::kIsSearching, reply);
  f.open();
  QVERIFY(f.waitFor([&] { return !f.lobby().queue.has_value(); }));
  QCOMPARE(f.lobby().logoPresses, 0);
  for (int kind = 0; kind < 3; ++kind) QVERIFY(f.kindButton(kind)->isEnabled());
  QVERIFY(f.waitFor([&] { return f.pollTimer()->isActive(); }));
  QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
  // A request that must not come cannot be waited for, so the forced tick gets 100 ms to send one
  // before the three update paths are checked for zero.
  QTest::qWait(100);
  for (int kind = 0; kind < 3; ++kind) QCOMPARE(f.requestsOn(f.path(kind, "update")), 0);
  // The page takes presses.
  f.press(f.kindButton(1));
  QVERIFY(f.waitForRequests(f.path(1, "enter"), 1));
}

// The rows fall into three groups: texts that are no JSON object, a good state with one member
// removed or wrongly typed, and texts that are extreme in length or depth.
void BattleSearchTickTest::matchStateRepliesThatOpenNothing_data() {
  QTest::addColumn<std::string>("reply");
  QTest::newRow("empty") << std::string();
  QTest::newRow("not JSON") << std::string("<html>no match</html>");
  QTest::newRow("a refusal") << std::string("F");
  // This body is a JSON string holding the two characters {}, not an empty object, so it parses
  // and must still be turned down.
  QTest::newRow("not found") << std::string(R"("{}")");
  QTest::newRow("an array") << std::string("[1,2]");
  QTest::newRow("an empty object") << std::string("{}");
  QTest::newRow("a number") << std::string("77");
  QTest::newRow("no users_state") << stateWith([](wire::Json& s) { s.erase("users_state"); });
  QTest::newRow("one player") << stateWith([](wire::Json& s) { s["users_state"].erase(0); });
  QTest::newRow("turn a text") << stateWith([](wire::Json& s) { s["turn"] = "zero"; });
  QTest::newRow("no id_match") << stateWith([](wire::Json& s) { s.erase("id_match"); });
  QTest::newRow("match_type null") << stateWith([](wire::Json& s) { s["match_type"] = nullptr; });
  QTest::newRow("player id an object") << stateWith([](wire::Json& s) { s["users_state"][0]["id_user"] = {{"id", 21}}; });
  QTest::newRow("huge text") << std::string(600 * 1024, '{');
  // The brackets balance, so this is well-formed JSON nested 100,000 deep; broken syntax is not
  // what rules it out.
  QTest::newRow("deep nesting") << std::string(100000, '[') + std::string(100000, ']');
}

void BattleSearchTickTest::matchStateRepliesThatOpenNothing() {
  QFETCH(std::string, reply);
  MatchmakingFixture f;
  f.respond(MatchmakingFixture::kIsSearching, "1");
  f.respond(MatchmakingFixture::kMatchState, reply);
  f.open();
  // The poll starts once the match-state reply has been handled, so the two checks below do not
  // run ahead of it.
  QVERIFY(f.waitFor([&] { return f.pollTimer()->isActive(); }));
  QCOMPARE(f.lobby().battlesOpened, 0);
  QVERIFY(f.services().battleManager().matchState().is_null());
  // The search goes on: the next tick asks the update path.
  QVERIFY(f.waitFor([&] { return f.lobby().queue == std::optional<int>(1); }));
  // The tick picks its path from the queue, so it is forced only after the queue holds 1.
  QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
  QVERIFY(f.waitForRequests(f.path(1, "update"), 1));
}

// The state can lag behind the announcement. A reply that is no state must neither open the battle
// nor end the poll, and the following tick goes through the update path again before the state is
// taken.
void BattleSearchTickTest::aMissingStateAfterCreatingMatchAsksAgainIn5s() {
  MatchmakingFixture f;
  f.reachSearching(0);
  f.respond(f.path(0, "update"), "CREATING MATCH");
  f.respond(MatchmakingFixture::kMatchState, "not yet");
  QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
  // The count includes the request made at lobby entry: one from entry, one after "CREATING
  // MATCH".
  QVERIFY(f.waitForRequests(MatchmakingFixture::kMatchState, 2));
  QVERIFY(f.waitFor([&] { return f.pollTimer()->isActive(); }));
  // expire() left the interval at 0, so 5000 can only have been set by the poller when it started
  // the timer again.
  QCOMPARE(f.pollTimer()->interval(), 5000);
  QCOMPARE(f.lobby().battlesOpened, 0);
  f.respond(MatchmakingFixture::kMatchState, stateText());
  QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
  QVERIFY(f.waitForRequests(f.path(0, "update"), 2));
  QVERIFY(f.waitFor([&] { return f.lobby().battlesOpened == 1; }));
  QCOMPARE(f.services().battleManager().matchState(), MatchmakingFixture::matchState());
}

// "IN BATTLE" leads to the match state just as "CREATING MATCH" does. The count is read again
// after 200 ms to catch a second opening that arrives late.
void BattleSearchTickTest::theStateIsHandedOverOnce() {
  MatchmakingFixture f;
  f.reachSearching(1);
  f.respond(f.path(1, "update"), "IN BATTLE");
  f.respond(MatchmakingFixture::kMatchState, stateText());
  QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
  QVERIFY(f.waitFor([&] { return f.lobby().battlesOpened == 1; }));
  QVERIFY(!f.pollTimer()->isActive());
  QTest::qWait(200);
  QCOMPARE(f.lobby().battlesOpened, 1);
}

// The class is declared in a .cpp file, so its moc output has to be included here for the Q_OBJECT
// code to be compiled.
QTEST_MAIN(BattleSearchTickTest)
#include "BattleSearchTickTest.moc"
