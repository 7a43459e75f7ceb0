// The right panel's top-ten ring and the top-hundred window, over the test server.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include "LobbyFixture.h"
#include "singletons/Requests.h"
#include "wire/CompactJson.h"

namespace {

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure

// Builds the reply body for a ranking request. The rows keep the order they are given in, so a
// row's place in the braces is its rank. A call with key "xp" and one pair of a name and 400 gives
// a list holding one object, with that name and xp 400. Starting from an array means that no rows
// would give an empty list, not null.
std::string entries(const std::string& key, const std::vector<std::pair<std::string, long long>>& rows) {
  wire::Json list = wire::Json::array();
  for (const auto& [name, value] : rows) list.push_back({{"name", name}, {key, value}});
  return wire::compact(list);
}

// findChild searches the whole tree below the parent and gives nullptr when nothing has that name.
// click() reports a null as a failed check, but the calls that go straight on to isHidden() or
// labelText() need the widget to exist.
QWidget* child(QWidget* parent, const QString& name) { return parent->findChild<QWidget*>(name); }

// A missing label gives a text that names it, so the comparison in the test fails with a readable
// message instead of reading through a null pointer. The parent itself must not be null.
QString labelText(QWidget* parent, const QString& name) {
  auto* label = parent->findChild<QLabel*>(name);
  return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// The rows a top-hundred list shows, in order (the hidden template Top0 left out).
QList<QPushButton*> rowsOf(QWidget* list) {
  QList<QPushButton*> rows;
  // The search is recursive, so a push button nested inside a row would be counted as a row of its
  // own. The size checks below rely on each row being exactly one button.
  for (auto* row : list->findChildren<QPushButton*>()) {
    if (row->objectName() != QStringLiteral("Top0")) rows.append(row);
  }
  return rows;
}

}  // namespace

class RankingsTest : public QObject {
  Q_OBJECT

  // Opens the lobby and steps until every request of the opening has been answered.
  static void openAndSettle(LobbyFixture& lobby) {
    // Replies for the opening requests must be set with respond() before this call, because those
    // requests are sent and answered in here.
    lobby.open().show();
    // QVERIFY returns from this helper only. On a timeout the failure is recorded, but the calling
    // test goes on with an unsettled lobby, so later failures in the same test may just follow
    // from this one.
    QVERIFY(QTest::qWaitFor(
        [&] {
          lobby.step();
          return lobby.services().requests().idle();
        },
        kWait));
  }
  // Counts requests that reached the server, by exact path: "/get/ladderrank/" does not count
  // those on "/get/ladderrank100/". A request still held on the client is not in the count, so
  // wait for idle before relying on it.
  static int asked(LobbyFixture& lobby, const std::string& path) {
    int count = 0;
    for (const auto& seen : lobby.server().seen()) count += seen.path == path ? 1 : 0;
    return count;
  }
  // A null button is recorded as a failure and the press is skipped, yet the test that called goes
  // on. The mouse event is delivered before mouseClick returns, so a test can check its direct
  // effects on the next line.
  static void click(QWidget* button) {
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Each round steps the lobby before it asks done(), so held requests can move forward while the
  // test waits. It returns false on a timeout, and the caller has to turn that into a failure with
  // QVERIFY.
  static bool waitUntil(LobbyFixture& lobby, const std::function<bool()>& done) {
    return QTest::qWaitFor(
        [&] {
          lobby.step();
          return done();
        },
        kWait);
  }

 private slots:
  void aTopTenReplyFillsItsRowsInOrderAndHidesTheRest() {
    LobbyFixture lobby;
    lobby.server().respond("/get/ladderrank/", 200,
                           entries("xp", {{"Ansel", 400}, {"Brisa", 330}, {"Corvin", 0}, {"Dagny", 0}}));
    openAndSettle(lobby);
    QWidget* panel = lobby.find<QWidget>(QStringLiteral("TopsInfo"));
    QVERIFY(!panel->isHidden());
    // Four entries came, so Top1 to Top4 are shown and Top5 to Top10 hidden; the two entries with
    // 0 points still get rows. isHidden() reads the row's own flag, so the answer does not depend
    // on whether the panel around it is on screen.
    for (int i = 1; i <= 10; ++i) QCOMPARE(child(panel, QStringLiteral("Top%1").arg(i))->isHidden(), i > 4);
    QWidget* first = child(panel, QStringLiteral("Top1"));
    QCOMPARE(labelText(first, QStringLiteral("LevelNumber")), QStringLiteral("2"));
    QVERIFY(labelText(first, QStringLiteral("Name")).contains(QStringLiteral("Ansel")));
    // 400 points: level 2, a third of the way to level 3.
    const auto* bar = first->findChild<QProgressBar*>(QStringLiteral("LevelBar"));
    // The check accepts 33.3 to 33.7 percent, and an exact third, 33.33, lies 0.17 from the
    // middle. The bar needs a finer scale than 100 steps: with a maximum of 100, both 33 and 34
    // would fall outside.
    QVERIFY(qAbs(100.0 * bar->value() / bar->maximum() - 33.5) < 0.2);
    // The third entry has 0 points, and the lowest level is 1, not 0.
    QCOMPARE(labelText(child(panel, QStringLiteral("Top3")), QStringLiteral("LevelNumber")), QStringLiteral("1"));
  }

  void theArrowsTurnTheRing() {
    LobbyFixture lobby;
    openAndSettle(lobby);
    const QStringList ring = {"TopsInfo", "TopsClanInfo", "TopsStreakInfo", "TopsHighestLevelInfo",
                              "TopsHighestStreakInfo"};
    // Gathers all shown panels instead of stopping at the first, so comparing with a list of one
    // name also proves that the other four are hidden.
    const auto visible = [&] {
      QStringList shown;
      for (const QString& name : ring) {
        if (!lobby.find<QWidget>(name)->isHidden()) shown << name;
      }
      return shown;
    };
    QCOMPARE(visible(), QStringList{"TopsInfo"});
    for (int step = 1; step <= 5; ++step) {
      // The arrow is looked up in the panel now showing, since each panel has its own. front()
      // needs a list that is not empty, which the comparison before each turn has made sure of.
      click(child(lobby.find<QWidget>(visible().front()), QStringLiteral("Right")));
      // Steps 1 to 4 reach ring[1] to ring[4], and step 5 gives 5 % 5 = 0, so the last turn must
      // wrap round to the first panel.
      QCOMPARE(visible(), QStringList{ring[step % 5]});
    }
    click(child(lobby.find<QWidget>(QStringLiteral("TopsInfo")), QStringLiteral("Left")));
    QCOMPARE(visible(), QStringList{"TopsHighestStreakInfo"});
    click(child(lobby.find<QWidget>(QStringLiteral("TopsHighestStreakInfo")), QStringLiteral("Left")));
    QCOMPARE(visible(), QStringList{"TopsHighestLevelInfo"});
  }

  void streaksShowTheirSign_data() {
    QTest::addColumn<long long>("streak");
    QTest::addColumn<QString>("topTen");
    QTest::addColumn<QString>("topHundred");
    // The LL suffix matters: Qt Test compares the type of each value with its column, and a plain
    // int would not fit a long long column. Zero takes a plus sign like a positive streak.
    QTest::newRow("negative") << -2LL << "-2" << "Streak -2";
    QTest::newRow("zero") << 0LL << "+0" << "Streak +0";
    QTest::newRow("positive") << 5LL << "+5" << "Streak +5";
  }
  void streaksShowTheirSign() {
    QFETCH(long long, streak);
    QFETCH(QString, topTen);
    QFETCH(QString, topHundred);
    LobbyFixture lobby;
    lobby.server().respond("/get/streakrank/", 200, entries("streak", {{"Ansel", streak}}));
    lobby.server().respond("/get/streakrank100/", 200, entries("streak", {{"Ansel", streak}}));
    openAndSettle(lobby);
    QWidget* row = child(lobby.find<QWidget>(QStringLiteral("TopsStreakInfo")), QStringLiteral("Top1"));
    QVERIFY(!row->isHidden());
    const QString shown = labelText(row, QStringLiteral("Name"));
    // The angle brackets tie the match to a whole piece of text between two tags, so "+5" would
    // not be found inside "+55". On failure the full label is printed.
    QVERIFY2(shown.contains(QStringLiteral(">%1<").arg(topTen)), qPrintable(shown));

    click(child(lobby.find<QWidget>(QStringLiteral("TopsStreakInfo")), QStringLiteral("LadderButton")));
    QWidget* list = lobby.find<QWidget>(QStringLiteral("Streak100"));
    // The streak list is not among the opening requests; pressing the button asks for it, so its
    // single row appears only after the reply has come in.
    QVERIFY(waitUntil(lobby, [&] { return rowsOf(list).size() == 1; }));
    QVERIFY(labelText(rowsOf(list).front(), QStringLiteral("Level")).contains(topHundred));
  }

  void theTopHundredWindowShowsEveryEntryAsARow() {
    LobbyFixture lobby;
    std::vector<std::pair<std::string, long long>> ladder;
    // Points fall from 9999 for the first player to 9900 for the last, so the list is already in
    // rank order and Player 7, with 9993 points, belongs at index 6.
    for (int i = 1; i <= 100; ++i) ladder.emplace_back("Player " + std::to_string(i), 10000 - i);
    lobby.server().respond("/get/ladderrank100/", 200, entries("xp", ladder));
    lobby.server().respond("/get/clan_ladderrank100/", 200, entries("xp", {{"Lantern Watch", 400}}));
    openAndSettle(lobby);
    QWidget* window = lobby.find<QWidget>(QStringLiteral("Top100s"));
    QVERIFY(window->isHidden());
    click(child(lobby.find<QWidget>(QStringLiteral("TopsInfo")), QStringLiteral("LadderButton")));
    QVERIFY(!window->isHidden());
    QWidget* list = lobby.find<QWidget>(QStringLiteral("Ladder100"));
    QVERIFY(!list->isHidden());
    QVERIFY(qobject_cast<QPushButton*>(child(window, QStringLiteral("Ladder")))->isChecked());
    // No wait is needed here, because the ladder list was fetched with the opening requests and
    // openAndSettle() has seen them answered.
    const QList<QPushButton*> rows = rowsOf(list);
    QCOMPARE(rows.size(), 100);
    QCOMPARE(labelText(rows[0], QStringLiteral("Top")), QStringLiteral("#001"));
    // Indexes start at 0 and ranks at 1, and a rank is padded to three digits: rows[6] shows #007.
    QCOMPARE(labelText(rows[6], QStringLiteral("Top")), QStringLiteral("#007"));
    QCOMPARE(labelText(rows[99], QStringLiteral("Top")), QStringLiteral("#100"));
    QVERIFY(labelText(rows[6], QStringLiteral("Username")).contains(QStringLiteral("<b>Player 7</b>")));
    QVERIFY(labelText(rows[6], QStringLiteral("Level")).contains(QStringLiteral("Level 20")));

    // The clan tab: the clan's level from its experience; a press opens the clan page.
    click(child(lobby.find<QWidget>(QStringLiteral("Top100s")), QStringLiteral("Clan")));
    QWidget* clans = lobby.find<QWidget>(QStringLiteral("ClanLadder100"));
    QVERIFY(!clans->isHidden());
    QVERIFY(list->isHidden());
    QCOMPARE(rowsOf(clans).size(), 1);
    QVERIFY(labelText(rowsOf(clans).front(), QStringLiteral("Level")).contains(QStringLiteral("Level 2")));
    click(rowsOf(clans).front());
    QVERIFY(window->isHidden());
    // The enumerator is cast because QCOMPARE needs both sides to have the same type, and the page
    // is reported as an int.
    QCOMPARE(lobby.visiblePage(), int(MainPages::kClanProfile));

    // A player's row opens the profile.
    click(child(lobby.find<QWidget>(QStringLiteral("TopsInfo")), QStringLiteral("LadderButton")));
    // Index 2 is the third player. The list was hidden by the clan tab, so this also shows that
    // opening from the ladder panel brings the ladder list back.
    click(rowsOf(list)[2]);
    QVERIFY(window->isHidden());
    QCOMPARE(lobby.visiblePage(), int(MainPages::kUserProfile));
  }

  void aTopTenRowOpensTheProfileOrTheClanPage() {
    LobbyFixture lobby;
    lobby.server().respond("/get/ladderrank/", 200, entries("xp", {{"Ansel", 10}}));
    lobby.server().respond("/get/clan_ladderrank/", 200, entries("xp", {{"Lantern Watch", 10}}));
    openAndSettle(lobby);
    click(child(lobby.find<QWidget>(QStringLiteral("TopsInfo")), QStringLiteral("Top1")));
    QCOMPARE(lobby.visiblePage(), int(MainPages::kUserProfile));
    // The clan panel is the next one in the ring, so one turn to the right brings it up before its
    // row is pressed.
    click(child(lobby.find<QWidget>(QStringLiteral("TopsInfo")), QStringLiteral("Right")));
    click(child(lobby.find<QWidget>(QStringLiteral("TopsClanInfo")), QStringLiteral("Top1")));
    QCOMPARE(lobby.visiblePage(), int(MainPages::kClanProfile));
  }

  void theLadderIsFetchedOnceTheStreakOnEveryOpening() {
    LobbyFixture lobby;
    lobby.server().respond("/get/ladderrank100/", 200, entries("xp", {{"Ansel", 10}}));
    lobby.server().respond("/get/streakrank100/", 200, entries("streak", {{"Ansel", 1}}));
    openAndSettle(lobby);
    QCOMPARE(asked(lobby, "/get/ladderrank100/"), 1);
    QCOMPARE(asked(lobby, "/get/clan_ladderrank100/"), 1);
    QCOMPARE(asked(lobby, "/get/streakrank100/"), 0);
    for (int opening = 1; opening <= 2; ++opening) {
      click(child(lobby.find<QWidget>(QStringLiteral("TopsInfo")), QStringLiteral("LadderButton")));
      click(child(lobby.find<QWidget>(QStringLiteral("Top100s")), QStringLiteral("Streak")));
      // Lets the streak request reach the server and be answered before the window closes, so the
      // counts after the loop are final.
      QVERIFY(waitUntil(lobby, [&] { return lobby.services().requests().idle(); }));
      // Going back to the ladder tab is part of the test: neither opening the window nor changing
      // tabs may ask for a ladder that has already arrived.
      click(child(lobby.find<QWidget>(QStringLiteral("Top100s")), QStringLiteral("Ladder")));
      click(child(lobby.find<QWidget>(QStringLiteral("Top100s")), QStringLiteral("CLOSE")));
    }
    QCOMPARE(asked(lobby, "/get/ladderrank100/"), 1);
    QCOMPARE(asked(lobby, "/get/streakrank100/"), 2);
    QVERIFY(lobby.find<QWidget>(QStringLiteral("Top100s"))->isHidden());
  }

  void hostileReplies_data() {
    QTest::addColumn<QString>("reply");
    // The number of rows the reply should give in the top-hundred list; -1 marks a reply that is
    // not taken as a list at all.
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("not JSON") << "<html>" << -1;
    QTest::newRow("an object") << R"({"name":"Ansel","xp":5})" << -1;
    QTest::newRow("a JSON text") << R"("[]")" << -1;
    // Each of the six elements keeps its row, even the number, the text and the null. A bad entry
    // is not dropped, so the ranks of those after it do not shift.
    QTest::newRow("odd entries") << R"([1,"x",null,{"name":7,"xp":"a"},{"xp":1e300},{"name":"<b>Ansel</b>","xp":2.7}])"
                                 << 6;
    QTest::newRow("eleven entries") << QString::fromStdString(entries(
        "xp", {{"a", 11}, {"b", 10}, {"c", 9}, {"d", 8}, {"e", 7}, {"f", 6}, {"g", 5}, {"h", 4}, {"i", 3}, {"j", 2},
               {"k", 1}})) << 11;
  }
  void hostileReplies() {
    QFETCH(QString, reply);
    QFETCH(int, rows);
    LobbyFixture lobby;
    lobby.server().respond("/get/ladderrank/", 200, reply.toStdString());
    lobby.server().respond("/get/ladderrank100/", 200, reply.toStdString());
    openAndSettle(lobby);
    QWidget* panel = lobby.find<QWidget>(QStringLiteral("TopsInfo"));
    for (int i = 1; i <= 10; ++i) {
      // With -1 all ten rows are hidden, with 6 rows 7 to 10 are, and with 11 none is: the
      // eleventh entry has no place in the top ten but still appears in the top-hundred list.
      QCOMPARE(child(panel, QStringLiteral("Top%1").arg(i))->isHidden(), rows < 0 || i > rows);
    }
    QWidget* list = lobby.find<QWidget>(QStringLiteral("Ladder100"));
    QCOMPARE(rowsOf(list).size(), std::max(rows, 0));
    if (rows == 6) {
      // A name is shown as written, never as markup of its own.
      QVERIFY(labelText(rowsOf(list)[5], QStringLiteral("Username")).contains(QStringLiteral("&lt;b&gt;Ansel")));
      // Index 3 is the entry whose xp is a text. Experience that cannot be read counts as the
      // lowest level.
      QVERIFY(labelText(rowsOf(list)[3], QStringLiteral("Level")).contains(QStringLiteral("Level 1")));
    }
    // A list that did not arrive is asked again at the next opening.
    click(child(panel, QStringLiteral("LadderButton")));
    QVERIFY(waitUntil(lobby, [&] { return lobby.services().requests().idle(); }));
    // An unusable reply gives one request at the opening and one on the press, so 2. A list that
    // arrived is kept, even one with odd entries, and the count stays at 1.
    QCOMPARE(asked(lobby, "/get/ladderrank100/"), rows < 0 ? 2 : 1);
  }
};

QTEST_MAIN(RankingsTest)
#include "RankingsTest.moc"
