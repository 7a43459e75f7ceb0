// The right panel: the summary texts, the team slots read from a team string, the ready line,
// the team kept in the record, the slots' double press and the queue gate on every edit.
#include <QtTest>

#include "LobbyFixture.h"
#include "data/characters/Characters.h"
#include "data/users/User.h"
#include "ingame/main/user/UserInfo.h"
#include "singletons/LoggedUser.h"

// Qt Test runs each private slot as a test; a slot ending in _data only supplies rows for the test
// of the same name, which then runs once per row with a new fixture.
class TeamAndSummaryTest : public QObject {
  Q_OBJECT
 private slots:
  void summaryTexts_data();
  void summaryTexts();
  void teamFromTheRecord_data();
  void teamFromTheRecord();
  void slotPresses_data();
  void slotPresses();
  void editsOnlyWhileIdle_data();
  void editsOnlyWhileIdle();
  void addTeamFillsTheFirstEmptySlot();
};

void TeamAndSummaryTest::summaryTexts_data() {
  // Fields laid over the fixture's default player. An empty object tests that player unchanged.
  QTest::addColumn<wire::Json>("changes");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("text");
  QTest::newRow("name") << wire::Json::object() << "Username" << "VELA";
  QTest::newRow("rank") << wire::Json::object() << "UserRank" << "RANK 1";
  QTest::newRow("clanless") << wire::Json::object() << "UserClan" << "CLAN: CLANLESS";
  QTest::newRow("level of 400 points") << wire::Json::object() << "Level" << "2";
  QTest::newRow("level of 0 points") << wire::Json{{"xp", 0}} << "Level" << "1";
  QTest::newRow("ladder rank") << wire::Json::object() << "Ladderrank" << "LADDERRANK: #12";
  QTest::newRow("unranked") << wire::Json{{"ladder_rank", 0}} << "Ladderrank" << "LADDERRANK: None";
  // Wins, losses, then the streak with its sign: 10-4 (+3). The next row shows that a negative
  // streak keeps its own minus and gets no plus.
  QTest::newRow("ratio") << wire::Json::object() << "UserRatio" << "RATIO: 10-4 (+3)";
  QTest::newRow("losing streak") << wire::Json{{"win", 3}, {"lose", 5}, {"streak", -2}} << "UserRatio"
                                 << "RATIO: 3-5 (-2)";
  // The name is shown in capitals while the entities stay in small letters, so the capitals have
  // to come before the escaping. The other way round would damage the entities.
  QTest::newRow("markup in a name shows as typed") << wire::Json{{"name", "[b]x<i>"}} << "Username" << "[B]X&lt;I&gt;";
}

void TeamAndSummaryTest::summaryTexts() {
  QFETCH(wire::Json, changes);
  QFETCH(QString, label);
  QFETCH(QString, text);
  wire::Json player = LobbyFixture::player();
  // Only the named fields are replaced. This has to happen before the fixture is built, since it
  // takes the record in its constructor.
  for (const auto& [key, value] : changes.items()) player[key] = value;
  LobbyFixture lobby(player);
  lobby.open();
  QVERIFY2(lobby.text(label).contains(text), qPrintable(lobby.text(label)));
}

void TeamAndSummaryTest::teamFromTheRecord_data() {
  QTest::addColumn<QString>("team");
  // The team after reading: always three parts, with 0 for a missing part or one that cannot be
  // used.
  QTest::addColumn<QString>("drawnTeam");
  QTest::addColumn<QString>("ready");
  QTest::newRow("three zeros") << "0|0|0" << "0|0|0" << "NOT READY TO START A GAME";
  QTest::newRow("full") << "1|2|3" << "1|2|3" << "READY TO START A GAME";
  // 12 is a number and still comes out as 0, so being numeric is not enough to fill a slot. The
  // parts after it keep their places.
  QTest::newRow("a hole") << "12|0|3" << "0|0|3" << "NOT READY TO START A GAME";
  QTest::newRow("not numbers") << "abc|-4|1.5" << "0|0|0" << "NOT READY TO START A GAME";
  QTest::newRow("short") << "2" << "2|0|0" << "NOT READY TO START A GAME";
  QTest::newRow("empty") << "" << "0|0|0" << "NOT READY TO START A GAME";
  // One part of 614400 digits, far beyond any integer type. It has to end as an empty slot like
  // other unreadable text.
  QTest::newRow("huge") << QString(600 * 1024, QLatin1Char('9')) << "0|0|0" << "NOT READY TO START A GAME";
}

void TeamAndSummaryTest::teamFromTheRecord() {
  QFETCH(QString, team);
  QFETCH(QString, drawnTeam);
  QFETCH(QString, ready);
  wire::Json player = LobbyFixture::player();
  player["team"] = team.toStdString();
  LobbyFixture lobby(player);
  MainPages& root = lobby.open();
  QCOMPARE(root.currentTeam(), drawnTeam);
  QCOMPARE(lobby.text("CanStart"), ready);
  // The first drawing, while the queue is undecided, keeps the team in the record.
  QCOMPARE(lobby.services().loggedUser().current_user->getTeam(), drawnTeam);
}

void TeamAndSummaryTest::slotPresses_data() {
  QTest::addColumn<QStringList>("presses");  // a slot name, or a number of seconds to step
  QTest::addColumn<QString>("team");
  QTest::newRow("double press empties") << QStringList{"TeamSlot0", "0.05", "TeamSlot0"} << "0|2|3";
  // No time passes between these two presses, and they do not make a double press. A second press
  // counts only after the clock has moved.
  QTest::newRow("same frame does not") << QStringList{"TeamSlot0", "TeamSlot0"} << "1|2|3";
  // 0.15 and 0.1 add up to 0.25 s, past the limit, while the 0.05 s of the first row is within it.
  QTest::newRow("too slow") << QStringList{"TeamSlot1", "0.15", "0.1", "TeamSlot1"} << "1|2|3";
  // The press on the other slot breaks the pair, so the second press on TeamSlot0 starts a new
  // one.
  QTest::newRow("another slot between") << QStringList{"TeamSlot0", "0.05", "TeamSlot1", "0.05", "TeamSlot0"}
                                        << "1|2|3";
  QTest::newRow("third slot") << QStringList{"TeamSlot2", "0.05", "TeamSlot2"} << "1|2|0";
}

void TeamAndSummaryTest::slotPresses() {
  QFETCH(QStringList, presses);
  QFETCH(QString, team);
  wire::Json player = LobbyFixture::player();
  player["team"] = "1|2|3";
  LobbyFixture lobby(player);
  MainPages& root = lobby.open();
  // nullopt is the idle state, the one in which edits are taken. Without this line the queue would
  // still be undecided and the double presses would change nothing.
  root.setCurrentQueue(std::nullopt);
  for (const QString& press : presses) {
    bool isTime = false;
    const double seconds = press.toDouble(&isTime);
    if (isTime) {
      lobby.step(seconds);
    } else {
      lobby.press(press);
    }
  }
  QCOMPARE(root.currentTeam(), team);
  QCOMPARE(lobby.services().loggedUser().current_user->getTeam(), team);
  // The expected line is worked out from the team: split at the bars, "0|2|3" has a part equal to
  // "0" and is not ready. Whole parts are compared, so an id such as 10 would not count as empty.
  QCOMPARE(lobby.text("CanStart"), team.split('|').contains("0")
                                       ? QStringLiteral("NOT READY TO START A GAME")
                                       : QStringLiteral("READY TO START A GAME"));
  QCOMPARE(lobby.visiblePage(), 1);  // every press shows its character
}

void TeamAndSummaryTest::editsOnlyWhileIdle_data() {
  QTest::addColumn<int>("queue");
  QTest::newRow("undecided") << -1;
  QTest::newRow("ladder search") << 0;
  QTest::newRow("private search") << 2;
}

void TeamAndSummaryTest::editsOnlyWhileIdle() {
  QFETCH(int, queue);
  wire::Json player = LobbyFixture::player();
  player["team"] = "1|0|3";
  LobbyFixture lobby(player);
  MainPages& root = lobby.open();
  // A queue holding any of these values, -1 included, closes the team to edits; only an empty
  // optional opens it.
  root.setCurrentQueue(queue);
  UserInfo& team = root.userInfo();
  lobby.press("TeamSlot0");
  lobby.step(0.05);
  lobby.press("TeamSlot0");
  // Besides the double press, the three direct calls are tried. The team has a gap and character 2
  // is not on it, so addTeam() would have both a place and a reason to change something if the
  // gate were open.
  team.updateTeam(QStringLiteral("2|2|2"));
  team.addTeam(lobby.services().characters().getCharacter(2));
  team.removeTeam(2);
  QCOMPARE(root.currentTeam(), QStringLiteral("1|0|3"));
  QCOMPARE(lobby.visiblePage(), 1);  // the slot press still shows the character
}

void TeamAndSummaryTest::addTeamFillsTheFirstEmptySlot() {
  wire::Json player = LobbyFixture::player();
  player["team"] = "0|1|0";
  LobbyFixture lobby(player);
  MainPages& root = lobby.open();
  root.setCurrentQueue(std::nullopt);
  UserInfo& team = root.userInfo();
  Characters& roster = lobby.services().characters();
  team.addTeam(roster.getCharacter(1));  // already on the team
  QCOMPARE(root.currentTeam(), QStringLiteral("0|1|0"));
  // From "0|1|0", character 3 takes the first gap and character 2 the remaining one, giving
  // "3|1|2". The order of the calls decides the slots.
  team.addTeam(roster.getCharacter(3));
  team.addTeam(roster.getCharacter(2));
  QCOMPARE(root.currentTeam(), QStringLiteral("3|1|2"));
  team.addTeam(roster.getCharacter(4));  // full
  QCOMPARE(root.currentTeam(), QStringLiteral("3|1|2"));
  QCOMPARE(lobby.text("CanStart"), QStringLiteral("READY TO START A GAME"));
  // updateTeam() replaces all three slots, so it works on a full team and can empty slots as well.
  // The record follows at once.
  team.updateTeam(QStringLiteral("2|0|0"));
  QCOMPARE(root.currentTeam(), QStringLiteral("2|0|0"));
  QCOMPARE(lobby.services().loggedUser().current_user->getTeam(), QStringLiteral("2|0|0"));
}

QTEST_MAIN(TeamAndSummaryTest)
#include "TeamAndSummaryTest.moc"
