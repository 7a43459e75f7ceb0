// The battle page as the player uses it: presses, the private opponent's name, cancel and its
// 2 s lock, the queue clocks and the bodies of its requests.
#include <QGraphicsOpacityEffect>
#include <QtTest>

#include "MatchmakingFixture.h"
#include "PlayerInput.h"
#include "data/users/Users.h"
#include "ingame/main/battle/BattlePage.h"
#include "ingame/main/battle/SearchingBox.h"
#include "platform/FrameClock.h"
#include "platform/RichText.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "wire/CompactJson.h"

namespace {

// Runs the frame clock by hand for this long, in frames of 1/60 s.
void runFrames(FrameClock& clock, double seconds) {
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one: 0.1 s gives 6 frames and 3.5 s gives 210. The clock should be stopped first, or its own
  // ticks would add to these.
  const int frames = static_cast<int>(seconds * 60.0 + 0.5);
  for (int i = 0; i < frames; ++i) clock.step(1.0 / 60.0);
}

// With the clock stopped, lets the request layer start what it holds and the replies come in.
void pumpRequests(MatchmakingFixture& f, const std::function<bool()>& done) {
  // A step of 0.0 lets held requests start without moving the queue clocks or animations, so a
  // test can go on counting exact seconds afterwards. A timeout fails the test but returns only
  // from this helper.
  QVERIFY(QTest::qWaitFor(
      [&] {
        f.services().frameClock().step(0.0);
        return done();
      },
      20000));
}

// With false this asks whether all three buttons are disabled, which is more than "not all
// enabled". A mixed state gives false for either argument.
bool allEnabled(const MatchmakingFixture& f, bool enabled) {
  for (int kind = 0; kind < 3; ++kind) {
    if (f.kindButton(kind)->isEnabled() != enabled) return false;
  }
  return true;
}

}  // namespace

// The tests follow the lobby's queue value: -1 while undecided, nullopt when idle, and 0, 1 or 2
// for a ladder, quick or private search. The same numbers pick the kind's buttons, counter and
// request paths. Replies are set on the fixture before the step that asks for them.
class BattlePageTest : public QObject {
  Q_OBJECT
 private slots:
  void aPressWhileUndecidedOnlyClicks();
  void aPressWhileSearchingIsNotTaken();
  void anIncompleteTeamShowsNeed3Characters_data();
  void anIncompleteTeamShowsNeed3Characters();
  void privateNamesRefusedWithoutALookUp_data();
  void privateNamesRefusedWithoutALookUp();
  void lookUpReplies_data();
  void lookUpReplies();
  void confirmingTheNameFieldStartsThePrivateSearch();
  void confirmingTheNameFieldChecksTheNameBeforeTheTeam();
  void theTextBoxConfirmsTheNameField();
  void onlyTheLatestLookUpCounts();
  void anOlderLookUpsAnswerIsNotTaken();
  void aLookUpAnsweredDuringASearchLeavesItsOpponent();
  void requestBodies_data();
  void requestBodies();
  void aLadderEntryCarriesThePlayersClan();
  void exitReplyWithinTheLockUnlocksWhenTheLockEnds();
  void exitReplyAfterTheLockUnlocksWhenItArrives();
  void cancelWhileTheTeamSaveIsPendingSendsNoEntry();
  void aFailedEntryTellsThePlayer();
  void queueClocks();
  void idleHoldsTheClockAtZero();
  void hoverPlaysItsSoundAndAnimation();
  void animationsOfOnePlayerRunOneAfterAnother();
  void aLateRefusalDoesNotShowTheHiddenBoxAgain();
};

void BattlePageTest::aPressWhileUndecidedOnlyClicks() {
  MatchmakingFixture f;
  f.services().frameClock().stop();  // the server's answers stay away: the queue stays undecided
  f.open();
  QCOMPARE(f.lobby().queue, std::optional<int>(-1));
  for (int kind = 0; kind < 3; ++kind) f.press(f.kindButton(kind));
  QCOMPARE(f.lobby().clicks, 3);
  QCOMPARE(f.lobby().need3Shown, 0);
  QCOMPARE(f.lobby().privateErrors, 0);
  QCOMPARE(f.lobby().queue, std::optional<int>(-1));
  // A press that was taken would have added a team save or a look-up to these two.
  QCOMPARE(f.services().requests().queued(Requests::Pool::Server), 2);  // only the entry's two
}

void BattlePageTest::aPressWhileSearchingIsNotTaken() {
  MatchmakingFixture f;
  f.reachSearching(1);
  // Reaching the search may itself add clicks, so the count is compared with its value here and
  // not with zero.
  const int clicks = f.lobby().clicks;
  QVERIFY(allEnabled(f, false));
  for (int kind = 0; kind < 3; ++kind) f.press(f.kindButton(kind));
  QCOMPARE(f.lobby().clicks, clicks);
  // Gives an unwanted request time to reach the server before the count. The one team save
  // expected below belongs to the search that is already running.
  QTest::qWait(100);
  QCOMPARE(f.requestsOn(MatchmakingFixture::kSetTeam), 1);
}

void BattlePageTest::anIncompleteTeamShowsNeed3Characters_data() {
  QTest::addColumn<QString>("team");
  QTest::addColumn<int>("kind");
  QTest::newRow("first slot empty, ladder") << "0|7|9" << 0;
  QTest::newRow("last slot empty, quick") << "4|7|0" << 1;
  QTest::newRow("no team, quick") << "0|0|0" << 1;
  // A part that cannot be read as an id counts as an empty slot.
  QTest::newRow("a part that is no id, ladder") << "x|7|9" << 0;
  QTest::newRow("private, before the name rules") << "4|0|9" << 2;
}

void BattlePageTest::anIncompleteTeamShowsNeed3Characters() {
  QFETCH(QString, team);
  QFETCH(int, kind);
  MatchmakingFixture f;
  // The team has to be in place before the press, which reads it to decide whether a search may
  // start.
  f.lobby().team = team;
  f.reachIdle();
  f.press(f.kindButton(kind));
  QCOMPARE(f.lobby().need3Shown, 1);
  QCOMPARE(f.lobby().privateErrors, 0);  // the private name field is empty, but the slots come first
  QCOMPARE(f.lobby().queue, std::nullopt);
  // The refused press leaves the page idle: no button is locked, and the player can try again at
  // once.
  QVERIFY(allEnabled(f, true));
  QTest::qWait(100);
  QCOMPARE(f.requestsOn(MatchmakingFixture::kSetTeam), 0);
  QCOMPARE(int(f.lookUps().size()), 0);
}

void BattlePageTest::privateNamesRefusedWithoutALookUp_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("empty") << "";
  QTest::newRow("own name") << "Mara Quill";
  // The player's own name is refused whatever its capitals, so the comparison must ignore case.
  QTest::newRow("own name in capitals") << "MARA QUILL";
  QTest::newRow("own name in small letters") << "mara quill";
}

void BattlePageTest::privateNamesRefusedWithoutALookUp() {
  QFETCH(QString, name);
  MatchmakingFixture f;
  f.reachIdle();
  typeInto(f.enemyName(), name);
  f.press(f.kindButton(2));
  QCOMPARE(f.lobby().privateErrors, 1);
  // The Return key is the second way to start a private search. It has to refuse the same names,
  // which takes the error count from 1 to 2.
  QTest::keyClick(f.enemyName(), Qt::Key_Return);
  QCOMPARE(f.lobby().privateErrors, 2);
  QTest::qWait(100);
  QCOMPARE(int(f.lookUps().size()), 0);
  QCOMPARE(f.lobby().queue, std::nullopt);
}

void BattlePageTest::lookUpReplies_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<bool>("found");
  QTest::newRow("the opponent") << R"({"id_user":34,"name":"Ivo Brand"})" << true;
  // 34.0 is a whole number and is accepted as 34, while 34.5 further down is refused rather than
  // cut to 34.
  QTest::newRow("id as a whole real") << R"({"id_user":34.0})" << true;
  // This reply is a JSON text whose content is two braces, not an object. It must be refused
  // without being parsed a second time.
  QTest::newRow("not found") << R"("{}")" << false;
  QTest::newRow("empty object") << "{}" << false;
  QTest::newRow("failed") << "" << false;
  QTest::newRow("not JSON") << "<html>busy</html>" << false;
  QTest::newRow("an array") << R"([{"id_user":34}])" << false;
  QTest::newRow("id a text") << R"({"id_user":"34"})" << false;
  QTest::newRow("id a fraction") << R"({"id_user":34.5})" << false;
  QTest::newRow("id null") << R"({"id_user":null})" << false;
  // A JSON library may turn true into 1 when asked for a number, so the type has to be tested
  // before the value is read.
  QTest::newRow("id true") << R"({"id_user":true})" << false;
  QTest::newRow("id an object") << R"({"id_user":{"id":34}})" << false;
  QTest::newRow("id negative") << R"({"id_user":-34})" << false;
  QTest::newRow("no id") << R"({"name":"Ivo Brand"})" << false;
  QTest::newRow("huge text") << QString(600 * 1024, 'x') << false;
}

void BattlePageTest::lookUpReplies() {
  QFETCH(QString, reply);
  QFETCH(bool, found);
  MatchmakingFixture f;
  f.answerLookUp(reply.toStdString());
  f.reachIdle();
  typeInto(f.enemyName(), MatchmakingFixture::kOpponentName);
  f.press(f.kindButton(2));
  QVERIFY(f.waitFor([&] { return !f.lookUps().empty(); }));
  // The extra parentheses keep the macro from splitting the braces at their commas. The body
  // carries the name as it was typed.
  QCOMPARE(f.lookUps().front(), (wire::Json{{"username", "Ivo Brand"}, {"sk", "sk-21"}}));
  if (found) {
    QVERIFY(f.waitForRequests(f.path(2, "enter"), 1));
    // The id arrives as a number and is sent on as text.
    QCOMPARE(f.bodiesOf(f.path(2, "enter")).front()["enemyID"], "34");
    QCOMPARE(f.lobby().queue, std::optional<int>(2));
  } else {
    QVERIFY(f.waitFor([&] { return f.lobby().privateErrors == 1; }));
    QCOMPARE(f.lobby().queue, std::nullopt);
    // A failed look-up leaves no id behind, and the team is not saved: the opponent has to be
    // found before anything else is sent for a private search.
    QCOMPARE(f.page().private_found_id(), std::nullopt);
    QTest::qWait(100);
    QCOMPARE(f.requestsOn(MatchmakingFixture::kSetTeam), 0);
  }
}

void BattlePageTest::confirmingTheNameFieldStartsThePrivateSearch() {
  MatchmakingFixture f;
  f.reachIdle();
  typeInto(f.enemyName(), MatchmakingFixture::kOpponentName);
  QTest::keyClick(f.enemyName(), Qt::Key_Return);
  QVERIFY(f.waitForRequests(f.path(2, "enter"), 1));
  QCOMPARE(f.lobby().queue, std::optional<int>(2));
  QCOMPARE(f.page().private_found_id(), std::optional<qint64>(MatchmakingFixture::kOpponent));
}

void BattlePageTest::confirmingTheNameFieldChecksTheNameBeforeTheTeam() {
  MatchmakingFixture f;
  // Both the name and the team are wrong here. The name field checks the name first, so the name
  // error shows and the team message does not; the private button, tested above, checks the team
  // first.
  f.lobby().team = QStringLiteral("4|0|0");
  f.reachIdle();
  typeInto(f.enemyName(), QStringLiteral("MARA QUILL"));
  QTest::keyClick(f.enemyName(), Qt::Key_Return);
  QCOMPARE(f.lobby().privateErrors, 1);
  QCOMPARE(f.lobby().need3Shown, 0);
  // A name the server finds then meets the team test.
  typeInto(f.enemyName(), MatchmakingFixture::kOpponentName);
  QTest::keyClick(f.enemyName(), Qt::Key_Return);
  QVERIFY(f.waitFor([&] { return f.lobby().need3Shown == 1; }));
  QCOMPARE(f.lobby().queue, std::nullopt);
}

void BattlePageTest::theTextBoxConfirmsTheNameField() {
  MatchmakingFixture f;
  f.reachIdle();
  // The page hands its name field to the lobby's text box together with a caption. Text sent from
  // that box must then act like the Return key in the field: look the name up, then enter.
  QCOMPARE(f.lobby().routedField, f.enemyName());
  QCOMPARE(f.lobby().routedCaption, QStringLiteral("Private Battle Enemy Username:"));
  f.lobby().sendFromTextBox(MatchmakingFixture::kOpponentName);
  QVERIFY(f.waitForRequests(f.path(2, "enter"), 1));
  QCOMPARE(f.lobby().queue, std::optional<int>(2));
}

void BattlePageTest::onlyTheLatestLookUpCounts() {
  MatchmakingFixture f;
  f.answerLookUpOf(QStringLiteral("Old Rival"), R"({"id_user":55,"name":"Old Rival"})");
  f.reachIdle();
  // A look-up waiting for its turn is replaced by the next one.
  f.services().frameClock().stop();
  // With the clock stopped, this look-up is held on the client and has not reached the server when
  // the second one is confirmed.
  typeInto(f.enemyName(), QStringLiteral("Old Rival"));
  QTest::keyClick(f.enemyName(), Qt::Key_Return);
  typeInto(f.enemyName(), MatchmakingFixture::kOpponentName);
  QTest::keyClick(f.enemyName(), Qt::Key_Return);
  f.services().frameClock().start();
  QVERIFY(f.waitForRequests(f.path(2, "enter"), 1));
  QCOMPARE(f.bodiesOf(f.path(2, "enter")).front()["enemyID"], "34");
  QTest::qWait(100);
  // A single look-up arrived, so the first was replaced and not merely ignored when its answer
  // came.
  QCOMPARE(f.lookUps().size(), std::size_t(1));
  QCOMPARE(f.lookUps().front()["username"], "Ivo Brand");
}

void BattlePageTest::anOlderLookUpsAnswerIsNotTaken() {
  MatchmakingFixture f;
  f.answerLookUpOf(QStringLiteral("Old Rival"), R"({"id_user":55,"name":"Old Rival"})");
  f.reachIdle();
  // Both look-ups are on their way; the answer to the first finds no one to take it.
  QObject::connect(&f.services().requests(), &Requests::started, &f.page(), [&](const QString&, const QString& url) {
    // Runs as the first look-up starts and confirms the second name from inside the signal. The
    // test on the field's text stops it from running again: when the second look-up starts, the
    // field already holds the other name.
    if (url.endsWith("get/user/") && f.lookUps().empty() && f.enemyName()->text() == QStringLiteral("Old Rival")) {
      typeInto(f.enemyName(), MatchmakingFixture::kOpponentName);
      QTest::keyClick(f.enemyName(), Qt::Key_Return);
    }
  });
  typeInto(f.enemyName(), QStringLiteral("Old Rival"));
  QTest::keyClick(f.enemyName(), Qt::Key_Return);
  QVERIFY(f.waitForRequests(f.path(2, "enter"), 1));
  QTest::qWait(150);
  // Both look-ups reached the server, unlike in the test before, yet only one entry follows and it
  // carries 34. The answer with 55 must neither start a search nor overwrite the found id.
  QCOMPARE(f.lookUps().size(), std::size_t(2));
  QCOMPARE(f.requestsOn(f.path(2, "enter")), 1);
  QCOMPARE(f.bodiesOf(f.path(2, "enter")).front()["enemyID"], "34");
  QCOMPARE(f.page().private_found_id(), std::optional<qint64>(MatchmakingFixture::kOpponent));
}

void BattlePageTest::aLookUpAnsweredDuringASearchLeavesItsOpponent() {
  MatchmakingFixture f;
  f.reachSearching(0);
  f.lobby().sendFromTextBox(MatchmakingFixture::kOpponentName);
  QVERIFY(f.waitFor([&] { return !f.lookUps().empty(); }));
  // Time for the answer to arrive. It has to be dropped while a ladder search runs: no id is kept,
  // the queue stays at 0 and no private entry is sent.
  QTest::qWait(150);
  QCOMPARE(f.page().private_found_id(), std::nullopt);
  QCOMPARE(f.lobby().queue, std::optional<int>(0));
  QCOMPARE(f.requestsOn(f.path(2, "enter")), 0);
}

void BattlePageTest::requestBodies_data() {
  QTest::addColumn<int>("kind");
  // The first body sent to each of the three paths. Ids and levels are texts, while cid is a
  // number and is 0 without a clan.
  QTest::addColumn<wire::Json>("enter");
  QTest::addColumn<wire::Json>("update");
  QTest::addColumn<wire::Json>("exit");
  // Player 21 with 400 experience points is level 2, in no clan.
  QTest::newRow("ladder") << 0
                          << wire::Json{{"userID", "21"}, {"userLevel", "2"}, {"cid", 0}, {"sk", "sk-21"}}
                          << wire::Json{{"userIDUpdate", "21"}, {"userLevel", "2"}, {"sk", "sk-21"}}
                          << wire::Json{{"userID", "21"}, {"userLevel", "2"}, {"sk", "sk-21"}};
  QTest::newRow("quick") << 1 << wire::Json{{"userID", "21"}, {"userLevel", "2"}, {"sk", "sk-21"}}
                         << wire::Json{{"userIDUpdate", "21"}, {"userLevel", "2"}, {"sk", "sk-21"}}
                         << wire::Json{{"userID", "21"}, {"userLevel", "2"}, {"sk", "sk-21"}};
  // A private search sends no level in any of its bodies; the entry names the opponent instead.
  QTest::newRow("private") << 2 << wire::Json{{"userID", "21"}, {"enemyID", "34"}, {"sk", "sk-21"}}
                           << wire::Json{{"userIDUpdate", "21"}, {"sk", "sk-21"}}
                           << wire::Json{{"userID", "21"}, {"sk", "sk-21"}};
}

void BattlePageTest::requestBodies() {
  QFETCH(int, kind);
  QFETCH(wire::Json, enter);
  QFETCH(wire::Json, update);
  QFETCH(wire::Json, exit);
  MatchmakingFixture f;
  // By the time the search is reached, the session checks, the team save and the entry have been
  // sent, so their first bodies can be read without further waiting.
  f.reachSearching(kind);
  const wire::Json session{{"userID", "21"}, {"sk", "sk-21"}};
  QCOMPARE(f.bodiesOf(MatchmakingFixture::kIsSearching).front(), session);
  QCOMPARE(f.bodiesOf(MatchmakingFixture::kMatchState).front(), session);
  QCOMPARE(f.bodiesOf(MatchmakingFixture::kSetTeam).front(),
           (wire::Json{{"userID", "21"}, {"team", "4|7|9"}, {"sk", "sk-21"}}));
  QCOMPARE(f.bodiesOf(f.path(kind, "enter")).front(), enter);
  // The poll timer is made to run out by hand, so the test does not wait for a real interval
  // before the update is sent.
  QVERIFY(MatchmakingFixture::expire(f.pollTimer()));
  QVERIFY(f.waitForRequests(f.path(kind, "update"), 1));
  QCOMPARE(f.bodiesOf(f.path(kind, "update")).front(), update);
  f.press(f.cancelButton(kind));
  QVERIFY(f.waitForRequests(f.path(kind, "exit"), 1));
  QCOMPARE(f.bodiesOf(f.path(kind, "exit")).front(), exit);
}

void BattlePageTest::aLadderEntryCarriesThePlayersClan() {
  MatchmakingFixture f;
  // The clan's reply is set before the record that names clan 5 is loaded, because loading it
  // leads to the request for the clan.
  f.respond(QStringLiteral("/get/clan/"), wire::compact(clanObject(5)));
  wire::Json player = userObject(MatchmakingFixture::kPlayer);
  player["clan"] = 5;
  player["xp"] = 800;  // level 4
  Listener listener;
  LoggedUser& session = f.services().loggedUser();
  session.current_user = f.services().users().getUserWithData(MatchmakingFixture::kPlayer, &listener, &Listener::finished, player);
  // The clan comes in a reply of its own after the user record. Searching before it is there would
  // mean building the entry from a player without a clan.
  QVERIFY(f.waitFor([&] { return session.current_user->getClan() != nullptr; }));
  f.reachSearching(0);
  QCOMPARE(f.bodiesOf(f.path(0, "enter")).front(),
           (wire::Json{{"userID", "21"}, {"userLevel", "4"}, {"cid", 5}, {"sk", "sk-21"}}));
}

void BattlePageTest::exitReplyWithinTheLockUnlocksWhenTheLockEnds() {
  MatchmakingFixture f;
  f.reachSearching(1);
  QVERIFY(f.queueText()->text().contains(QStringLiteral("QUICK")));
  f.press(f.queueCancel());
  QTimer* lock = f.lockTimer();
  QVERIFY(lock->isActive());
  QVERIFY(lock->isSingleShot());
  QCOMPARE(lock->interval(), 2000);
  // The clock goes back to zero and the queue to idle on the press itself, before the server has
  // answered the exit.
  QCOMPARE(f.leftCounter()->text(), QStringLiteral("00:00"));
  QCOMPARE(f.lobby().queue, std::nullopt);
  QVERIFY(f.waitForRequests(f.path(1, "exit"), 1));
  QVERIFY(QTest::qWaitFor([&] { return f.services().requests().idle(); }, 20000));
  // The test is conditional because a slow run may already have used up the 2 s. The reply alone
  // must not unlock the buttons.
  if (lock->isActive()) QVERIFY(allEnabled(f, false));  // the reply is in, the 2 s are not over
  // The result is not checked here, as the lock may have ended by itself. Once the reply is in and
  // the lock is over, the buttons must be enabled.
  MatchmakingFixture::expire(lock);
  QVERIFY(allEnabled(f, true));
  f.press(f.kindButton(0));
  QVERIFY(f.waitForRequests(f.path(0, "enter"), 1));
}

void BattlePageTest::exitReplyAfterTheLockUnlocksWhenItArrives() {
  MatchmakingFixture f;
  f.reachSearching(0);
  f.services().frameClock().stop();  // the exit request waits in its queue
  f.press(f.cancelButton(0));
  // The other order: the lock ends while the exit request is still held on the client. The buttons
  // stay disabled until its reply comes, since unlocking needs both.
  QVERIFY(MatchmakingFixture::expire(f.lockTimer()));
  QVERIFY(allEnabled(f, false));
  f.services().frameClock().start();
  QVERIFY(f.waitFor([&] { return allEnabled(f, true); }));
  QCOMPARE(f.requestsOn(f.path(0, "exit")), 1);
}

void BattlePageTest::cancelWhileTheTeamSaveIsPendingSendsNoEntry() {
  MatchmakingFixture f;
  // The server refuses to save the team, so the search must not go on to its entry.
  f.respond(MatchmakingFixture::kSetTeam, "F");
  f.reachIdle();
  f.services().frameClock().stop();
  // With the clock stopped, the save is still held when the cancel is pressed, and both requests
  // go out after the restart.
  f.press(f.kindButton(1));
  f.press(f.queueCancel());
  f.services().frameClock().start();
  QVERIFY(f.waitForRequests(MatchmakingFixture::kSetTeam, 1));
  QVERIFY(f.waitForRequests(f.path(1, "exit"), 1));
  QVERIFY(QTest::qWaitFor([&] { return f.services().requests().idle(); }, 20000));
  QTest::qWait(100);
  // The refused save cancels once more with no kind: nothing more is sent, the lock starts again.
  QCOMPARE(f.requestsOn(f.path(1, "exit")), 1);
  // The save's reply arrives after the cancel and must not revive the search.
  QCOMPARE(f.requestsOn(f.path(1, "enter")), 0);
  QVERIFY(f.lockTimer()->isActive());
  QCOMPARE(f.lobby().queue, std::nullopt);
}

void BattlePageTest::aFailedEntryTellsThePlayer() {
  MatchmakingFixture f;
  f.respond(f.path(1, "enter"), "");
  f.reachIdle();
  QVERIFY(!f.entryMessage()->isVisible());
  f.press(f.kindButton(1));
  QVERIFY(f.waitFor([&] { return f.entryMessage()->isVisible(); }));
  QCOMPARE(f.entryMessage()->text(),
           QStringLiteral("Cannot reach the game server: the search did not start. Please try again."));
  QCOMPARE(f.lobby().queue, std::nullopt);
  // Passes if polling has stopped, or if the timer still runs but has sent no update for the entry
  // that failed.
  QVERIFY(!f.pollTimer()->isActive() || f.requestsOn(f.path(1, "update")) == 0);
  // The failed entry sends an exit by itself, without a press on cancel, and starts the same lock.
  QVERIFY(f.waitForRequests(f.path(1, "exit"), 1));
  // Both the exit's reply and the end of the lock are needed before another search can be pressed,
  // so the test brings about the two in turn.
  QVERIFY(f.waitFor([&] { return f.services().requests().idle(); }));
  MatchmakingFixture::expire(f.lockTimer());
  // The next search clears the message.
  f.respond(f.path(1, "enter"), "OK");
  QVERIFY(allEnabled(f, true));
  f.press(f.kindButton(1));
  // The message goes on the press itself, not when the new entry succeeds. The count of 2 that
  // follows is the failed entry plus this one.
  QVERIFY(!f.entryMessage()->isVisible());
  QVERIFY(f.waitForRequests(f.path(1, "enter"), 2));
}

void BattlePageTest::queueClocks() {
  MatchmakingFixture f;
  FrameClock& clock = f.services().frameClock();
  // Stopped before the page opens, so the only time that passes is what runFrames() adds.
  clock.stop();
  f.respond(MatchmakingFixture::kIsSearching, "1");
  f.open();
  // Undecided: the clock counts from the lobby's entry, on the left panel only.
  runFrames(clock, 3.5);
  // 3.5 s show as 00:03: the counter drops the part of a second.
  QCOMPARE(f.leftCounter()->text(), QStringLiteral("00:03"));
  QCOMPARE(f.counter(1)->text(), QString());
  pumpRequests(f, [&] { return f.lobby().queue == std::optional<int>(1) && f.pollTimer()->isActive(); });
  // The count goes on when the server reports the running search: 3.5 s and 62 s make 65.5 s,
  // shown as 01:05. The requests in between were pumped with steps of no length and add nothing.
  runFrames(clock, 62.0);
  QCOMPARE(f.leftCounter()->text(), QStringLiteral("01:05"));
  QCOMPARE(f.counter(1)->text(), RichText::toQtRichText(QStringLiteral("[center]01:05[/center]")));
  QCOMPARE(f.counter(0)->text(), QString());
  // A cancel shows 00:00 and holds it.
  f.press(f.cancelButton(1));
  // Two more seconds pass after the cancel, so a counter that was reset but still running would
  // show 00:02.
  runFrames(clock, 2.0);
  QCOMPARE(f.leftCounter()->text(), QStringLiteral("00:00"));
}

void BattlePageTest::idleHoldsTheClockAtZero() {
  MatchmakingFixture f;
  f.reachIdle();
  f.services().frameClock().stop();
  runFrames(f.services().frameClock(), 5.0);
  QCOMPARE(f.leftCounter()->text(), QStringLiteral("00:00"));
}

void BattlePageTest::hoverPlaysItsSoundAndAnimation() {
  MatchmakingFixture f;
  f.reachIdle();
  QWidget* hover = f.page().findChild<QWidget*>(QStringLiteral("QuickHover"));
  QVERIFY(!hover->isVisible());
  QTest::mouseMove(f.kindButton(1));
  QVERIFY(f.waitFor([&] { return f.lobby().hovers == 1 && hover->isVisible(); }));
  // Moves the pointer to a corner of the window, off the button, so that it leaves. Leaving hides
  // the animation and must not count as another hover.
  QTest::mouseMove(f.enemyName()->window(), QPoint(1, 1));
  QVERIFY(f.waitFor([&] { return !hover->isVisible(); }));
  QCOMPARE(f.lobby().hovers, 1);
}

void BattlePageTest::animationsOfOnePlayerRunOneAfterAnother() {
  MatchmakingFixture f;
  f.reachIdle();
  FrameClock& clock = f.services().frameClock();
  clock.stop();
  auto* reveal = qobject_cast<QGraphicsOpacityEffect*>(f.box().graphicsEffect());
  QVERIFY(reveal != nullptr);
  QVERIFY(!f.box().isVisible());
  f.press(f.kindButton(1));
  // 0.1 s is 6 frames, enough to start the reveal but not to finish it, which the opacity strictly
  // between 0 and 1 confirms.
  runFrames(clock, 0.1);
  QVERIFY(f.box().isVisible());
  const double revealing = reveal->opacity();
  QVERIFY(revealing > 0.0 && revealing < 1.0);
  // A cancel while the box is still being revealed: the reveal ends first, then it hides.
  f.press(f.queueCancel());
  // The highest opacity seen while the box was visible. A hidden box counts as 0, because its
  // effect may keep an old value.
  double most = revealing;
  for (int frame = 0; frame < 120; ++frame) {
    clock.step(1.0 / 60.0);
    most = std::max(most, f.box().isVisible() ? reveal->opacity() : 0.0);
  }
  // The opacity reached 1.0 after the cancel, so the reveal was neither cut short nor skipped. The
  // box being hidden at the end of the 120 frames shows that the second animation ran too.
  QCOMPARE(most, 1.0);
  QVERIFY(!f.box().isVisible());
}

void BattlePageTest::aLateRefusalDoesNotShowTheHiddenBoxAgain() {
  MatchmakingFixture f;
  f.respond(MatchmakingFixture::kSetTeam, "F");
  f.reachIdle();
  FrameClock& clock = f.services().frameClock();
  clock.stop();
  f.press(f.kindButton(1));
  // Half a second is enough for the reveal, and the same again for hiding after the cancel. The
  // team save is held all this time, so its refusal comes only after the box is gone.
  runFrames(clock, 0.5);
  QVERIFY(f.box().isVisible());
  f.press(f.queueCancel());
  runFrames(clock, 0.5);
  QVERIFY(!f.box().isVisible());
  // The refused save now cancels once more, with no kind.
  bool shown = false;
  // Looks at the box on every tick, because it could be shown and hidden again before the final
  // check.
  QObject::connect(&clock, &FrameClock::tick, &f.box(), [&] { shown = shown || f.box().isVisible(); });
  clock.start();
  QVERIFY(f.waitForRequests(MatchmakingFixture::kSetTeam, 1));
  QVERIFY(f.waitFor([&] { return f.services().requests().idle(); }));
  // The clock now runs in real time, so this leaves room for an animation that the refusal might
  // have started.
  QTest::qWait(500);
  QVERIFY(!shown);
  QVERIFY(!f.box().isVisible());
}

QTEST_MAIN(BattlePageTest)
#include "BattlePageTest.moc"
