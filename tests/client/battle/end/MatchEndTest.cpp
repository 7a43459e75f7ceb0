// The end of a match on the battle screen: an end payload from the poll, the turn submission or
// the surrender, the winner asked of the server, the win or the lose panel with its texts, the
// player's record as the result leaves it, and the lobby after the confirm button is pressed.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "BattleFixture.h"
#include "TestRecords.h"
#include "data/ranks/Ranks.h"
#include "data/users/User.h"
#include "ingame/battle/BattleScene.h"
#include "platform/RichText.h"
#include "singletons/BattleManager.h"
#include "singletons/LoggedUser.h"
#include "wire/CompactJson.h"

namespace {

// Path fragments under which the fixture is told what to reply. The same fragment later finds the
// bodies that were posted to it, so a changed path breaks both the replies and the request counts.
const QString kStatus = QStringLiteral("battle/matchmaking/match_status/");
const QString kAct = QStringLiteral("battle/classes/act/");
constexpr qint64 kPlayer = BattleFixture::kPlayer;
constexpr qint64 kOpponent = BattleFixture::kOpponent;

// Indexed by match_type: 0 is LADDER, 1 is QUICK and 2 is PRIVATE. The order must stay in step
// with the kind numbers in the data rows, and the index is not range-checked.
const QStringList kKinds{QStringLiteral("LADDER"), QStringLiteral("QUICK"), QStringLiteral("PRIVATE")};

QString headline(bool won, int kind) {
  return won ? QStringLiteral("[center]CONGRATULATIONS!\nYOU HAVE WON A %1 BATTLE AGAINST[/center]").arg(kKinds[kind])
             : QStringLiteral("[center]TOO BAD!\nYOU HAVE LOST A %1 BATTLE AGAINST[/center]").arg(kKinds[kind]);
}

// Private matches have a sentence of their own, because the wording and the punctuation differ as
// well as the kind.
QString note(int kind) {
  if (kind == 2) return QStringLiteral("[center][b]PLEASE NOTE[/b]:\nPRIVATE MATCHES DO NOT COUNT FOR YOUR MISSIONS!!![/center]");
  return QStringLiteral("[center][b]PLEASE NOTE[/b]:\n%1 MATCHES DO COUNT FOR YOUR MISSIONS![/center]").arg(kKinds[kind]);
}

// Builds the text that ends a match: a marker, then a JSON object. The marker is the same whoever
// won; "winner" tells the sides apart, and null there names nobody. users_state is compacted first
// and so travels as a string inside the JSON, by default "[]".
QString endReply(const wire::Json& winner, const wire::Json& users = wire::Json::array()) {
  return QStringLiteral("USER LOST$$$") +
         QString::fromStdString(wire::compact(wire::Json{{"winner", winner}, {"users_state", wire::compact(users)}}));
}

// The players' states at the end with the given health for every member of each team.
wire::Json healths(int own, int opponent) {
  // Starts from the fixture's ordinary state, so that health is the one thing that differs from a
  // running match.
  wire::Json state = BattleFixture::matchState();
  for (wire::Json& member : BattleFixture::playerOf(state, kPlayer)["team"]) member["health"] = own;
  for (wire::Json& member : BattleFixture::playerOf(state, kOpponent)["team"]) member["health"] = opponent;
  return state["users_state"];
}

// An opened battle of the given kind, ready to be ended. Replies are set after construction and
// before the step that ends the match.
struct Ended {
  BattleFixture battle;

  // The match type, the ranks and the player's record must all be in place before hold() and
  // open(), since the scene starts from them. The record's keys are laid over the fixture's user;
  // keys left out keep their values, and the default null record changes nothing.
  explicit Ended(int kind, const wire::Json& record = {}) {
    wire::Json state = BattleFixture::matchState();
    state["match_type"] = kind;
    loadCached(battle.services(), battle.services().ranks(), wire::RecordKind::Rank, {rankRecord(1), rankRecord(2)},
               &Ranks::loadRanks);
    User& user = *battle.services().loggedUser().current_user;
    for (const auto& [key, value] : record.items()) user.data[key] = value;
    battle.hold(state);
    battle.open();
  }
  // The live record of the logged-in user, not a copy, so a test reads what the result has written
  // into it.
  wire::Json& record() const { return battle.services().loggedUser().current_user->data; }
  QWidget* panel(const QString& name) const { return battle.scene().findChild<QWidget*>(name); }
  // A panel that does not exist counts as not shown. isVisible() also needs its ancestors to be
  // visible.
  bool shows(const QString& name) const { return panel(name) != nullptr && panel(name)->isVisible(); }
  // The named panel must exist. A missing label gives an empty string, which then fails the
  // comparison in the test.
  QString label(const QString& panelName, const QString& name) const {
    auto* found = panel(panelName)->findChild<QLabel*>(name);
    return found ? found->text() : QString();
  }
  // The poll's next reply ends the match.
  void endByPoll(const QString& reply) { battle.respond(BattleFixture::kMatchState, reply.toStdString()); }
  // Waits for either panel, so a wrong result ends the wait at once and the caller's next check
  // names it. Callers must still ask which panel is shown.
  bool waitForResult() const {
    return BattleFixture::waitFor([&] { return shows(QStringLiteral("Win")) || shows(QStringLiteral("Lose")); });
  }
};

}  // namespace

class MatchEndTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs a slot once for each row of the slot with the same name and the suffix _data.
  // Each run builds its own Ended, so no record or reply carries over.
  void endTexts_data();
  void endTexts();
  void winnerRequestForms_data();
  void winnerRequestForms();
  void endFromTheTurnSubmission();
  void teamsDecideWhenThePayloadNamesNoWinner_data();
  void teamsDecideWhenThePayloadNamesNoWinner();
  void failedWinnerRequestIsAskedAgain();
  void failingWinnerRequestNeverShowsALoss_data();
  void failingWinnerRequestNeverShowsALoss();
  void confirmGoesBackToTheLobby();
  void resultClosesTheTurnPanels();
};

// A ladder reply is the winner's id and two numbers, split by "|". "lines" holds what stands above
// the note, and "after" lists just the record keys that the row checks.
void MatchEndTest::endTexts_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<bool>("won");
  QTest::addColumn<QString>("reply");
  QTest::addColumn<wire::Json>("before");
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<wire::Json>("after");
  const QString own = QString::number(kPlayer);
  const QString other = QString::number(kOpponent);
  const wire::Json start{{"xp", 300}, {"rank", 1}, {"win", 7}, {"lose", 2}, {"streak", 0}, {"highest_streak", 4}};
  // 300 + 40 = 340 XP, which crosses from level 1 to level 2. The second number, 12, differs from
  // the first, so a win that took the wrong one would fail here.
  QTest::newRow("ladder win, up a level") << 0 << true << own + "|40|12" << start
                                          << QStringList{"[center]YOU HAVE GAINED 40XP[/center]",
                                                         "[center]YOU HAVE ASCENDED TO LEVEL 2[/center]"}
                                          << wire::Json{{"xp", 340}, {"rank", 1}, {"win", 8}, {"streak", 1}};
  // 1380 + 20 = 1400 XP brings a level and a rank together, hence three lines. A losing streak is
  // worked off by one, from -3 to -2, rather than jumping to 1.
  QTest::newRow("ladder win, up a rank")
      << 0 << true << own + "|20|5" << wire::Json{{"xp", 1380}, {"rank", 1}, {"streak", -3}, {"win", 7}}
      << QStringList{"[center]YOU HAVE GAINED 20XP[/center]", "[center]YOU HAVE ASCENDED TO LEVEL 6[/center]",
                     "[center]YOU CAN NOW BE CALLED Rank 2![/center]"}
      << wire::Json{{"xp", 1400}, {"rank", 2}, {"streak", -2}, {"win", 8}, {"highest_level", 6}};
  // 340 - 20 = 320 XP drops back to level 1. Unlike a win after losses, a loss ends a winning
  // streak outright: 4 becomes -1.
  QTest::newRow("ladder loss, down a level")
      << 0 << false << other + "|20|20" << wire::Json{{"xp", 340}, {"rank", 1}, {"streak", 4}, {"lose", 2}}
      << QStringList{"[center]YOU HAVE LOST 20XP[/center]", "[center]YOU HAVE DESCENDED TO LEVEL 1[/center]"}
      << wire::Json{{"xp", 320}, {"rank", 1}, {"streak", -1}, {"lose", 3}};
  // 10 - 25 would be -15 and is held at 0. The text still names the full 25XP, and without a
  // change of level there is just one line.
  QTest::newRow("ladder loss, not below 0")
      << 0 << false << other + "|25|25" << wire::Json{{"xp", 10}, {"rank", 1}, {"streak", -2}}
      << QStringList{"[center]YOU HAVE LOST 25XP[/center]"} << wire::Json{{"xp", 0}, {"rank", 1}, {"streak", -3}};
  QTest::newRow("ladder loss, down a rank")
      << 0 << false << other + "|20|20" << wire::Json{{"xp", 1400}, {"rank", 2}}
      << QStringList{"[center]YOU HAVE LOST 20XP[/center]", "[center]YOU HAVE DESCENDED TO LEVEL 5[/center]",
                     "[center]YOU ARE NOW CALLED Rank 1[/center]"}
      << wire::Json{{"xp", 1380}, {"rank", 1}};
  // Replies short of the numbers, or with unreadable ones: the result without the numbers.
  QTest::newRow("ladder win, short reply") << 0 << true << own << start << QStringList{}
                                           << wire::Json{{"xp", 300}, {"rank", 1}, {"win", 8}, {"streak", 1}};
  // Two of the three fields are not enough: the 40 is ignored and XP stays at 300, yet the win is
  // counted.
  QTest::newRow("ladder win, one field short") << 0 << true << own + "|40" << start << QStringList{}
                                               << wire::Json{{"xp", 300}, {"win", 8}};
  QTest::newRow("ladder loss, unreadable numbers") << 0 << false << other + "|x|-4" << start << QStringList{}
                                                   << wire::Json{{"xp", 300}, {"lose", 3}, {"streak", -1}};
  // Quick and private matches get a bare winner id and must leave the record untouched: "after" is
  // the same object as "before", so even win and lose stay put.
  for (int kind : {1, 2}) {
    for (bool won : {true, false}) {
      QTest::addRow("%s %s", qPrintable(kKinds[kind].toLower()), won ? "win" : "loss")
          << kind << won << (won ? own : other) << start << QStringList{} << start;
    }
  }
}

void MatchEndTest::endTexts() {
  QFETCH(int, kind);
  QFETCH(bool, won);
  QFETCH(QString, reply);
  QFETCH(wire::Json, before);
  QFETCH(QStringList, lines);
  QFETCH(wire::Json, after);
  Ended ended(kind, before);
  // The winner reply must be ready before the poll ends the match, because the end payload sets
  // off the winner request.
  ended.battle.respond(kStatus, reply.toStdString());
  ended.endByPoll(endReply(won ? kPlayer : kOpponent));
  QVERIFY(ended.waitForResult());
  const QString shown = won ? QStringLiteral("Win") : QStringLiteral("Lose");
  QVERIFY(ended.shows(shown));
  QVERIFY(!ended.shows(won ? QStringLiteral("Lose") : QStringLiteral("Win")));
  QCOMPARE(ended.label(shown, "Info1"), RichText::toQtRichText(headline(won, kind)));
  // The ladder lines are joined without a separator, and the line break before the note stays even
  // when there are no lines. The other kinds show the note alone.
  const QString text = kind == 0 ? lines.join(QString()) + "\n" + note(kind) : note(kind);
  QCOMPARE(ended.label(shown, "Info2"), RichText::toQtRichText(text));
  QCOMPARE(ended.label(shown, "EnemyName"), RichText::toQtRichText(QStringLiteral("[center]Mara Quill[/center]")));
  // Comparing the dumped text makes the JSON type count too, so 8 and "8" differ, and a failure
  // prints both values. A key missing from the record reads as null.
  for (const auto& [key, value] : after.items()) QCOMPARE(QString::fromStdString(ended.record()[key].dump()), QString::fromStdString(value.dump()));
  QVERIFY(!ended.battle.services().battleManager().during_match());
  // The panel that is not shown serves as the measure: each extra line makes the shown one 24
  // pixels taller, so three lines give 72 and none gives 0.
  const int taller = ended.panel(shown)->findChild<QWidget*>("Panel")->minimumHeight() -
                     ended.panel(shown == "Win" ? "Lose" : "Win")->findChild<QWidget*>("Panel")->minimumHeight();
  QCOMPARE(taller, 24 * int(lines.size()));
}

// The request carries the match type as a JSON string after a win and as a number after a loss.
// The raw literal keeps the quotes that make the difference.
void MatchEndTest::winnerRequestForms_data() {
  QTest::addColumn<bool>("won");
  QTest::addColumn<QString>("kindSent");
  QTest::newRow("win: the kind as text") << true << R"("1")";
  QTest::newRow("loss: the kind as a number") << false << "1";
}

void MatchEndTest::winnerRequestForms() {
  QFETCH(bool, won);
  QFETCH(QString, kindSent);
  Ended ended(1);
  ended.battle.respond(kStatus, std::to_string(won ? kPlayer : kOpponent));
  ended.endByPoll(endReply(won ? kPlayer : kOpponent));
  QVERIFY(ended.waitForResult());
  const std::vector<wire::Json> bodies = ended.battle.bodiesOf(kStatus);
  QCOMPARE(bodies.size(), std::size_t(1));
  // The whole body is compared as text, so the order of the keys and the form of each value are
  // fixed, not just their presence.
  const QString expected = QStringLiteral(R"({"match_id":77,"check_winner":true,"match_type":%1,"sk":"sk-21"})").arg(kindSent);
  QCOMPARE(QString::fromStdString(wire::compact(bodies.front())), expected);
}

// The reply to the own turn carries the end: the result comes without the poll.
void MatchEndTest::endFromTheTurnSubmission() {
  Ended ended(1);
  // An end that arrives with the turn is still followed by the winner request, so that reply has
  // to be set here as well.
  ended.battle.respond(kStatus, std::to_string(kPlayer));
  ended.battle.respond(kAct, endReply(kPlayer).toStdString());
  ended.battle.scene().pass_turn();
  QVERIFY(ended.waitForResult());
  QVERIFY(ended.shows("Win"));
}

// The payload's winner is null here, so the health of the two teams has to decide. If both are
// dead the player has lost, and if both live there is no result at all.
void MatchEndTest::teamsDecideWhenThePayloadNamesNoWinner_data() {
  QTest::addColumn<int>("own");
  QTest::addColumn<int>("opponent");
  QTest::addColumn<QString>("shown");
  QTest::newRow("own team dead") << 0 << 40 << "Lose";
  QTest::newRow("opponent's team dead") << 40 << 0 << "Win";
  QTest::newRow("both dead") << 0 << 0 << "Lose";
  QTest::newRow("both alive") << 40 << 40 << "";
}

void MatchEndTest::teamsDecideWhenThePayloadNamesNoWinner() {
  QFETCH(int, own);
  QFETCH(int, opponent);
  QFETCH(QString, shown);
  Ended ended(1);
  // The server's answer agrees with the panel the row expects. In the row without a result it must
  // never be asked for.
  ended.battle.respond(kStatus, std::to_string(shown == "Win" ? kPlayer : kOpponent));
  ended.endByPoll(endReply(nullptr, healths(own, opponent)));
  if (shown.isEmpty()) {
    // That nothing happens cannot be waited for, so a fixed time passes in which a panel or a
    // request could appear. Returning early keeps this row from waiting for a result.
    QTest::qWait(1500);
    QVERIFY(!ended.shows("Win") && !ended.shows("Lose"));
    QVERIFY(ended.battle.bodiesOf(kStatus).empty());
    return;
  }
  QVERIFY(ended.waitForResult());
  QVERIFY(ended.shows(shown));
}

// A winner request that is refused is sent again; the answer that comes then shows its numbers.
void MatchEndTest::failedWinnerRequestIsAskedAgain() {
  Ended ended(0, wire::Json{{"xp", 300}});
  ended.battle.respond(kStatus, "F");
  ended.endByPoll(endReply(kPlayer));
  // A second request proves that the refusal was noticed. No panel may be up yet, as the numbers
  // can still come.
  QVERIFY(BattleFixture::waitFor([&] { return ended.battle.bodiesOf(kStatus).size() >= 2; }));
  QVERIFY(!ended.shows("Win") && !ended.shows("Lose"));
  ended.battle.respond(kStatus, std::to_string(kPlayer) + "|40|12");
  QVERIFY(ended.waitForResult());
  QVERIFY(ended.shows("Win"));
  QVERIFY(ended.label("Win", "Info2").contains("YOU HAVE GAINED 40XP"));
  // 300 + 40 = 340: the gain is added once, however many requests it took.
  QCOMPARE(ended.record()["xp"], 340);
}

// However the winner request fails, the player sees the server's winner, without numbers,
// after a bounded number of requests.
void MatchEndTest::failingWinnerRequestNeverShowsALoss_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<int>("status");
  // An HTTP error with an empty body, a refusal in a successful reply, and a zero where the
  // winner's id would be. All three must end in the same panel.
  QTest::newRow("failed transfer") << "" << 500;
  QTest::newRow("refusal") << "F" << 200;
  QTest::newRow("match not closed yet") << "0" << 200;
}

void MatchEndTest::failingWinnerRequestNeverShowsALoss() {
  QFETCH(QString, reply);
  QFETCH(int, status);
  Ended ended(0, wire::Json{{"xp", 300}, {"win", 7}});
  ended.battle.respond(kStatus, reply.toStdString(), status);
  ended.endByPoll(endReply(kPlayer));
  QVERIFY(ended.waitForResult());
  QVERIFY(ended.shows("Win"));
  // The ladder note itself has no "XP" in it, so finding the letters would mean that a gain or
  // level line was shown.
  QVERIFY(!ended.label("Win", "Info2").contains("XP"));
  QCOMPARE(ended.record()["xp"], 300);
  // The win is counted from the payload's winner, 7 to 8, although no numbers came and XP stays at
  // 300.
  QCOMPARE(ended.record()["win"], 8);
  // The count is taken once the panel is up and compared again after a pause: more than one
  // request shows the retry, at most ten shows the bound, and an equal count shows that asking has
  // stopped.
  const std::size_t asked = ended.battle.bodiesOf(kStatus).size();
  QVERIFY2(asked > 1 && asked <= 10, qPrintable(QString::number(asked)));
  QTest::qWait(1500);
  QCOMPARE(ended.battle.bodiesOf(kStatus).size(), asked);
}

void MatchEndTest::confirmGoesBackToTheLobby() {
  Ended ended(1);
  ended.battle.respond(kStatus, std::to_string(kOpponent));
  ended.endByPoll(endReply(kOpponent));
  QVERIFY(ended.waitForResult());
  // Later end payloads leave the shown panel as it is.
  QTest::qWait(1200);
  // The poll's reply still ends the match during the wait, but the winner is not asked for a
  // second time.
  QCOMPARE(ended.battle.bodiesOf(kStatus).size(), std::size_t(1));
  auto* confirm = ended.panel("Lose")->findChild<QAbstractButton*>("WinLoseConfirm");
  QVERIFY(confirm != nullptr && confirm->isVisible());
  QTest::mouseClick(confirm, Qt::LeftButton);
  // The panel goes at once on the click, while the lobby opens later. The check for an empty list
  // must therefore come before the wait.
  QVERIFY(!ended.shows("Lose"));
  QVERIFY(ended.battle.frame().opened.isEmpty());
  QVERIFY(BattleFixture::waitFor([&] { return !ended.battle.frame().opened.isEmpty(); }));
  QCOMPARE(ended.battle.frame().opened, QStringList{"Lobby"});
  const BattleManager& match = ended.battle.services().battleManager();
  // By the time the lobby is open nothing of the match may remain in the manager, or the next
  // match would start with old state.
  QVERIFY(match.matchState().is_null());
  QVERIFY(match.current_match_id().is_null());
  QVERIFY(match.current_match_type().is_null());
  QVERIFY(!match.during_match());
}

// An exchange panel left open when the match ends goes with the result.
void MatchEndTest::resultClosesTheTurnPanels() {
  Ended ended(1);
  auto* exchange = ended.battle.scene().findChild<QPushButton*>(QStringLiteral("ExchangeChakra"));
  QVERIFY(exchange != nullptr);
  // A simulated click needs the button on screen, so the test waits for it first.
  QVERIFY(BattleFixture::waitFor([&] { return exchange->isVisible(); }));
  QTest::mouseClick(exchange, Qt::LeftButton);
  // Shows that the panel really was open. Without this the last check would pass even if the click
  // had done nothing.
  QVERIFY(ended.shows(QStringLiteral("Menus")));
  ended.battle.respond(kStatus, std::to_string(kPlayer));
  ended.endByPoll(endReply(kPlayer));
  QVERIFY(ended.waitForResult());
  QVERIFY(!ended.shows(QStringLiteral("Menus")));
}

QTEST_MAIN(MatchEndTest)
#include "MatchEndTest.moc"
