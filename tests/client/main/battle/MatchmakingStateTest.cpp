// The matchmaking state table: each reply of each request, from each queue state, and where
// it leads. The player presses and cancels through the page's own buttons; the server's
// replies come from the loopback server.
#include <QtTest>

#include "MatchmakingFixture.h"
#include "PlayerInput.h"
#include "ingame/main/battle/BattlePage.h"
#include "platform/FrameClock.h"
#include "singletons/BattleManager.h"
#include "singletons/Requests.h"
#include "wire/CompactJson.h"

namespace {

// FakeLobby's queue is compared with this value to tell that the is_searching reply has not been
// handled yet; no row expects it as an outcome.
constexpr int kUndecided = -1;
// Stands in the table for an empty queue; queueOf turns it into nullopt, because the lobby holds
// no number while nothing is searched.
constexpr int kIdle = -2;
// The expected end is an opened battle instead of a queue state, so rows with this value are
// judged by battlesOpened and the stored match state.
constexpr int kLobbyLeft = -3;

// What a row tests: a reply to one of the requests, or one of the player's own presses. It picks
// the branch of transitions() that brings the page to the starting state.
enum class Event { IsSearching, MatchState, Press, TeamSave, Enter, Update, KindCancel, QueueCancel };

// Kinds 0 to 2 pass through unchanged, so 1 gives a queue holding 1, while kIdle (-2) gives an
// empty one. kLobbyLeft must not come here: it would turn into a queue of -3.
std::optional<int> queueOf(int next) { return next == kIdle ? std::nullopt : std::optional<int>(next); }

}  // namespace

// Lets the meta-type system carry Event, which the table's Event column and its QFETCH rely on.
Q_DECLARE_METATYPE(Event)

class MatchmakingStateTest : public QObject {
  Q_OBJECT
 private slots:
  void transitions_data();
  void transitions();
};

// A row reads: from this state, for this kind, the event with this reply leads to next, with one
// request that must follow and one that must not. The from column is read for MatchState rows
// alone; for the others the event's branch fixes the starting state.
void MatchmakingStateTest::transitions_data() {
  QTest::addColumn<QString>("from");  // "undecided", "idle", "searching"
  QTest::addColumn<int>("kind");
  QTest::addColumn<Event>("event");
  QTest::addColumn<QString>("reply");
  QTest::addColumn<int>("next");
  QTest::addColumn<QString>("sent");    // a request the event leads to
  QTest::addColumn<QString>("unsent");  // a request it must not lead to

  // The same object is served as text here and compared as JSON at the end, so a member lost on
  // the way to the battle manager shows up.
  const QString state = QString::fromStdString(wire::compact(MatchmakingFixture::matchState()));
  const QString none;
  auto p = [](int kind, const char* step) { return MatchmakingFixture::path(kind, step); };

  QTest::newRow("undecided, is_searching empty") << "undecided" << 0 << Event::IsSearching << "" << kIdle << none << p(0, "update");
  for (int kind = 0; kind < 3; ++kind) {
    // The reply is the kind's number: "2" resumes kind 2, and the next poll must go to the update
    // path of that kind.
    QTest::addRow("undecided, is_searching %d", kind)
        << "undecided" << kind << Event::IsSearching << QString::number(kind) << kind << p(kind, "update") << none;
  }
  // 7 is a number but no kind (they run from 0 to 2), so it must not start a poll.
  QTest::newRow("undecided, is_searching 7 reads idle") << "undecided" << 0 << Event::IsSearching << "7" << kIdle << none << p(0, "update");
  // The text ends in a digit that would be a valid kind; it must not be picked out and read as
  // kind 1.
  QTest::newRow("undecided, is_searching text reads idle") << "undecided" << 0 << Event::IsSearching << "IN QUEUE 1" << kIdle << none << none;
  QTest::newRow("undecided, match state") << "undecided" << 1 << Event::MatchState << state << kLobbyLeft << none << none;
  // Reached by a cancel while the match state is under way: a match that was already made is
  // entered although the queue is empty by then.
  QTest::newRow("idle, match state") << "idle" << 1 << Event::MatchState << state << kLobbyLeft << none << none;
  for (int kind = 0; kind < 3; ++kind) {
    QTest::addRow("searching %d, match state", kind)
        << "searching" << kind << Event::MatchState << state << kLobbyLeft << none << none;
    // A press puts the kind in the queue and saves the team first; the enter request depends on
    // the reply to that save, as the team save rows show.
    QTest::addRow("idle, press %d", kind) << "idle" << kind << Event::Press << "" << kind << MatchmakingFixture::kSetTeam << none;
    // Without a saved team the kind must not be entered, yet exit is still sent.
    QTest::addRow("searching %d, team save refused", kind)
        << "searching" << kind << Event::TeamSave << "F" << kIdle << p(kind, "exit") << p(kind, "enter");
    QTest::addRow("searching %d, team saved", kind)
        << "searching" << kind << Event::TeamSave << "1" << kind << p(kind, "enter") << p(kind, "exit");
    QTest::addRow("searching %d, enter refused", kind)
        << "searching" << kind << Event::Enter << "F" << kIdle << p(kind, "exit") << none;
    QTest::addRow("searching %d, enter failed", kind)
        << "searching" << kind << Event::Enter << "" << kIdle << p(kind, "exit") << p(kind, "update");
    QTest::addRow("searching %d, enter taken", kind)
        << "searching" << kind << Event::Enter << "OK" << kind << p(kind, "update") << p(kind, "exit");
    // The search simply goes on. No further request is named, since the first update is already
    // awaited in the event's branch.
    QTest::addRow("searching %d, update SEARCHING", kind)
        << "searching" << kind << Event::Update << "SEARCHING" << kind << none << p(kind, "exit");
    // The kind stays in the queue until a match state arrives; with the default reply there is
    // none yet, so the lobby is not left.
    QTest::addRow("searching %d, update CREATING MATCH", kind)
        << "searching" << kind << Event::Update << "CREATING MATCH" << kind << MatchmakingFixture::kMatchState << none;
    QTest::addRow("searching %d, update IN BATTLE", kind)
        << "searching" << kind << Event::Update << "IN BATTLE" << kind << MatchmakingFixture::kMatchState << none;
    QTest::addRow("searching %d, update empty", kind)
        << "searching" << kind << Event::Update << "" << kIdle << none << p(kind, "exit");
    // A text that is none of the known states ends the search on the client alone: no exit is
    // sent, unlike after a refused enter or a cancel.
    QTest::addRow("searching %d, update other", kind)
        << "searching" << kind << Event::Update << "MATCH OVER" << kIdle << none << p(kind, "exit");
    QTest::addRow("searching %d, own cancel", kind)
        << "searching" << kind << Event::KindCancel << "" << kIdle << p(kind, "exit") << none;
    QTest::addRow("searching %d, left panel cancel", kind)
        << "searching" << kind << Event::QueueCancel << "" << kIdle << p(kind, "exit") << none;
  }
  // 600 * 1024 gives 614400 letters, a reply that begins like SEARCHING but must end the search as
  // other unknown texts do.
  QTest::newRow("searching, update huge text") << "searching" << 1 << Event::Update << QString(600 * 1024, 'S') << kIdle << none << none;
}

// Each branch sets the reply under test before the step that makes the page ask for it, then
// drives the page up to that request. The checks after the switch are shared: first the state
// reached, then the request sent, and last, after a pause, what must not have happened.
void MatchmakingStateTest::transitions() {
  QFETCH(QString, from);
  QFETCH(int, kind);
  QFETCH(Event, event);
  QFETCH(QString, reply);
  QFETCH(int, next);
  QFETCH(QString, sent);
  QFETCH(QString, unsent);
  const std::string text = reply.toStdString();

  MatchmakingFixture f;
  FakeLobby& lobby = f.lobby();
  // Counted on the fresh fixture, before the page opens, so the awaited number includes requests
  // the entry makes by itself.
  const int sentBefore = sent.isEmpty() ? 0 : f.requestsOn(sent);
  int sentAfter = sentBefore + 1;

  switch (event) {
    case Event::IsSearching:
      f.respond(MatchmakingFixture::kIsSearching, text);
      f.open();
      QVERIFY(f.waitFor([&] { return lobby.queue != std::optional<int>(kUndecided); }));
      if (next >= 0) {
        // Resumed: the battle page shown over hidden pages, the buttons locked, and the
        // poll goes on from the match-state reply.
        QCOMPARE(lobby.logoPresses, 1);
        QVERIFY(f.page().isVisible());
        QVERIFY(!f.kindButton(kind)->isEnabled());
      }
      // The match-state reply (no match) starts the poll timer; its tick asks only while a kind is searched.
      QVERIFY(f.waitFor([&] { return f.pollTimer()->isActive(); }));
      // Ends the poll interval now instead of waiting for it. In the idle rows this tick is what
      // proves that no update is asked.
      QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
      break;
    case Event::MatchState:
      if (from == "undecided") {
        // The entry itself asks for the match state, so the reply has to be in place before the
        // page opens.
        f.respond(MatchmakingFixture::kMatchState, text);
        f.open();
        break;
      }
      // The search is reached with the default replies; the two set afterwards take effect from
      // the next tick, where CREATING MATCH makes the page ask for the match state.
      f.reachSearching(kind);
      f.respond(f.path(kind, "update"), "CREATING MATCH");
      f.respond(MatchmakingFixture::kMatchState, text);
      if (from == "idle") {
        // The player cancels while the match state is on its way.
        QObject::connect(&f.services().requests(), &Requests::started, &f.page(), [&](const QString&, const QString& url) {
          // Connected after the search was reached, so the entry's own match-state request does
          // not trigger it. The queue check keeps the cancel from being pressed again once the
          // queue is empty.
          if (url.endsWith(MatchmakingFixture::kMatchState) && lobby.queue.has_value()) f.press(f.queueCancel());
        });
      }
      QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
      break;
    case Event::Press:
      f.reachIdle();
      f.press(f.kindButton(kind));
      // Kind 2 needs an opponent's name: the first press must give one error, and the second, with
      // the name typed, starts the search.
      if (kind == 2) {
        QCOMPARE(lobby.privateErrors, 1);  // no name typed yet
        typeInto(f.enemyName(), MatchmakingFixture::kOpponentName);
        f.press(f.kindButton(kind));
      }
      QVERIFY(f.waitFor([&] { return lobby.queue == queueOf(next); }));
      QVERIFY(!f.kindButton(kind)->isEnabled());
      break;
    case Event::TeamSave:
      f.respond(MatchmakingFixture::kSetTeam, text);
      f.reachIdle();
      if (kind == 2) typeInto(f.enemyName(), MatchmakingFixture::kOpponentName);
      f.press(f.kindButton(kind));
      QVERIFY(f.waitForRequests(MatchmakingFixture::kSetTeam, 1));
      break;
    case Event::Enter:
      f.respond(f.path(kind, "enter"), text);
      f.reachIdle();
      if (kind == 2) typeInto(f.enemyName(), MatchmakingFixture::kOpponentName);
      f.press(f.kindButton(kind));
      QVERIFY(f.waitForRequests(f.path(kind, "enter"), 1));
      // In the row where the entry is taken, the timer has to run before it can be expired; in the
      // refused rows there is no poll to wait for.
      if (next >= 0) QVERIFY(f.waitFor([&] { return f.pollTimer()->isActive(); }));
      if (!sent.isEmpty() && sent.endsWith("update/")) QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
      break;
    case Event::Update:
      f.reachSearching(kind);
      f.respond(f.path(kind, "update"), text);
      QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
      // Reaching the search sends no update yet, so the first one counted is the tick just forced.
      QVERIFY(f.waitForRequests(f.path(kind, "update"), 1));
      sentAfter = sent == MatchmakingFixture::kMatchState ? 2 : sentAfter;  // the entry asked once
      break;
    case Event::KindCancel:
    case Event::QueueCancel:
      f.reachSearching(kind);
      f.press(event == Event::KindCancel ? f.cancelButton(kind) : f.queueCancel());
      // Checked right after the click, without a wait: the lock starts with the press and not with
      // the server's reply.
      QVERIFY(f.lockTimer()->isActive());
      break;
  }
  // A failed check inside a fixture helper returns from that helper only, so the test has to stop
  // itself here before judging a half-built state.
  if (QTest::currentTestFailed()) return;

  if (next == kLobbyLeft) {
    QVERIFY(f.waitFor([&] { return lobby.battlesOpened == 1; }));
    // The battle must find exactly the served state in the manager when the lobby opens it.
    QCOMPARE(f.services().battleManager().matchState(), MatchmakingFixture::matchState());
  } else {
    QVERIFY(f.waitFor([&] { return lobby.queue == queueOf(next); }));
  }
  if (!sent.isEmpty()) QVERIFY2(f.waitForRequests(sent, sentAfter), qPrintable(sent));
  if (event == Event::Update && next >= 0) {
    // Still searching: the poll goes on (a missing match state asks again in 5 s).
    QVERIFY(f.waitFor([&] { return f.pollTimer()->isActive(); }));
  }
  // After a search ended by an update the player can press the kind again; the wait covers the
  // time until the button is unlocked.
  if (next == kIdle && event == Event::Update) {
    QVERIFY(f.waitFor([&] { return f.kindButton(kind)->isEnabled(); }));
  }
  // Let any reply still on its way arrive before judging what was not sent.
  QTest::qWait(150);
  // Counts from the start of the fixture, so a row may name here only a path that its own set-up
  // does not use.
  if (!unsent.isEmpty()) QVERIFY2(f.requestsOn(unsent) == 0, qPrintable(unsent));
  if (next != kLobbyLeft) QCOMPARE(lobby.battlesOpened, 0);
  // Repeated after the pause to catch a late reply that moves the queue. A row that left the lobby
  // is compared with itself, so its queue is left open.
  QCOMPARE(lobby.queue, next == kLobbyLeft ? lobby.queue : queueOf(next));
}

QTEST_MAIN(MatchmakingStateTest)
#include "MatchmakingStateTest.moc"
