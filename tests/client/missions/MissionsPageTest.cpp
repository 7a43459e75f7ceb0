// Both copies of the missions page, the frame's panel and the lobby's page, over a small
// catalog of five locations and seven missions, pressed and chosen as a player does.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "LobbyFixture.h"
#include "data/users/User.h"
#include "ingame/main/characters/CharactersPage.h"
#include "missions/MissionBase.h"
#include "missions/MissionCharacterBase.h"
#include "missions/MissionsPage.h"
#include "platform/NodePath.h"
#include "platform/RichText.h"
#include "singletons/LoggedUser.h"
#include "window/MissionsListBar.h"
#include "wire/CompactJson.h"
#include "wire/FieldCode.h"

namespace {

using wire::Json;

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure

// Both languages carry the same text, so the tests do not depend on the language in use.
Json goal(qint64 id, const std::string& text, qint64 amount) {
  return {{"id_mission_goal", id}, {"description_en", text}, {"description_pt", text}, {"amount", amount}};
}

// Starts from the shared mission record and sets only the fields these tests care about.
// `required` lists mission ids separated by "|", as in "1|99", and is empty when none is required.
// `position`, not the id, gives the mission's place in the lists.
Json mission(qint64 id, const std::string& name, qint64 location, qint64 level, const std::string& required,
             qint64 position, Json goals = Json::array(), Json rewards = Json::array()) {
  Json record = missionRecord(id);
  record["names"] = {{"en", name}, {"pt", name}};
  // The link to c1 is the one the description tests later activate.
  record["descriptions"] = {{"en", "Keep the [url=c1]Ember Vale[/url] lamps lit."}, {"pt", "-"}};
  record["location"] = location;
  record["required_mission"] = required;
  record["required_level"] = level;
  record["position"] = position;
  record["goals"] = std::move(goals);
  record["rewards"] = std::move(rewards);
  return record;
}

Json titleRecord(qint64 id, const std::string& name) { return {{"id_title", id}, {"names", {{"en", name}, {"pt", name}}}}; }

// The player is level 2 (400 xp) and has completed mission 2.
// Locations: tags 10-14 (map indexes 0-4). Ranks: levels 1-3 rank 1, 4-8 rank 2, 9-13 rank 3.
LobbyFixture::Catalog catalog() {
  LobbyFixture::Catalog pack = LobbyFixture::lobbyCatalog();
  for (qint64 id = 6; id <= 9; ++id) pack.tags.push_back(LobbyFixture::tagRecord(id, "Team " + std::to_string(id), 4));
  const char* places[] = {"Marrowgate", "Saltglass Flats", "Thornwater Fen", "Ninefold Spires", "The Lowvault"};
  // Tag 10 is the first place and answers to the button Location0, tag 14 is the last and answers
  // to Location4.
  for (qint64 id = 10; id <= 14; ++id) pack.tags.push_back(LobbyFixture::tagRecord(id, places[id - 10], 2));
  // The lobby's own ranks are dropped so that exactly three remain; the count of rank filter items
  // relies on that.
  pack.ranks.clear();
  for (qint64 id = 1; id <= 3; ++id) {
    Json rank = rankRecord(id);
    const char* names[] = {"Novice", "Lamplighter", "Wayfarer"};
    rank["names"] = {{"en", names[id - 1]}, {"pt", names[id - 1]}};
    pack.ranks.push_back(rank);
  }
  // Rewards refer to these by id. "Lamp <Keeper>" has angle brackets to show that a title reaches
  // the label as text and not as HTML.
  pack.titles = {titleRecord(0, "Newcomer"), titleRecord(1, "Lamp <Keeper>"), titleRecord(2, "Ledger Reader")};
  // The positions differ from the order of the ids: sorted by position the missions run 7, 2, 3,
  // 1, 4, 5, 6, 8, so a list sorted by id fails. The first name contains markup characters that
  // have to appear as they are written.
  pack.missions = {
      // In progress: progress 2 of 3 on goal 1, none on goal 2; a character, an unknown one and a title.
      mission(1, "Lamps [b]on[/b] the Bridge", 10, 1, "", 3, {goal(1, "Win with Ember Vale.", 3), goal(2, "Use Fireball.", 5)},
              {{{"reward_type", 0}, {"reward_id", 1}}, {{"reward_type", 0}, {"reward_id", 77}},
               {{"reward_type", 1}, {"reward_id", 1}}, {{"reward_type", 5}, {"reward_id", 1}}}),
      // Completed.
      mission(2, "The Ledger", 10, 1, "", 1, {goal(3, "Win twice.", 2)}, {{{"reward_type", 1}, {"reward_id", 2}}}),
      // Unavailable by level (9: rank 3), with progress that does not show.
      mission(3, "Glass Under the Sun", 10, 9, "", 2, {goal(4, "Win once.", 1)}),
      // In progress: requires the completed mission 2; goal 5 reached.
      mission(4, "The Anchor Road", 11, 2, "2", 4, {goal(5, "Win four times.", 4)}),
      // Unavailable: mission 1 is not completed; 99 names no mission.
      mission(5, "Reeds", 11, 1, "1|99", 5, {goal(6, "Win once.", 1)}),
      // Unavailable: level 5 (rank 2) is above the player's.
      mission(6, "The Drowned Lantern", 13, 5, "", 6),
      // Unavailable at level 4 (rank 2), at a location of its own.
      mission(7, "Nine Bells", 14, 4, "", 0),
      // Its rank (level 40) and title (9) name no record.
      mission(8, "Far Shore", 14, 40, "", 7, {goal(7, "Sail.", 1)}, {{{"reward_type", 1}, {"reward_id", 9}}}),
  };
  return pack;
}

// Goal 2 has no entry and so counts as 0. Goals 4 and 6 have progress although their missions are
// unavailable, which lets the tests check that it stays hidden. Goal 3 has no entry either, but
// its mission is completed and must show the full amount.
Json player() {
  Json record = LobbyFixture::player();
  record["missions"] = wire::encodeFieldCode({2});
  record["mission_goals"] = Json::array({{{"id_mission_goal", 1}, {"amount", 2}},
                                         {{"id_mission_goal", 4}, {"amount", 1}},
                                         {{"id_mission_goal", 5}, {"amount", 4}},
                                         {{"id_mission_goal", 6}, {"amount", 1}}});
  return record;
}

// Expected texts are written in markup and sent through the converter, so the tests do not fix the
// exact HTML it makes.
QString rich(const QString& markup) { return RichText::toQtRichText(markup); }

}  // namespace

// Runs the same checks on two copies of one page, with Host choosing the copy. The helpers find
// widgets by object name inside that copy and work them with mouse clicks and keys, then the tests
// read back the tiles, labels and visibility. Links and hovering are sent straight to the widgets.
class MissionsPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test and each data row, so filter choices, open pages and
  // player progress do not carry over from one to the next.
  void init() {
    fixture = std::make_unique<LobbyFixture>(player(), 0, catalog());
    fixture->open();
    fixture->frame().readyGameManual();
  }
  void cleanup() { fixture.reset(); }

  void theAllLocationsButtonListsEveryMissionUnderItsFilters_data();
  void theAllLocationsButtonListsEveryMissionUnderItsFilters();
  void aLocationListsItsOwnMissionsOrNotFound_data();
  void aLocationListsItsOwnMissionsOrNotFound();
  void rankItemsOfTheFramesPanelStandForOneRankEach();
  void tilesShowTheirRequirements();
  void theDetailShowsStatusAndGoalsForEachStatus_data();
  void theDetailShowsStatusAndGoalsForEachStatus();
  void theDetailShowsItsRewards();
  void backFromADetailOpenedByALinkReturnsToTheLastListOpened();
  void aMissingRankOrTitleShowsWhatCanBeShown();
  void hoverNamesTheLocationAndLeavesItsMarkerAsItWas();
  void theLobbyRoutesRewardsGoalsAndDescriptionLinksToTheCharactersPage();
  void theFramesPanelRoutesOnlyDescriptionLinksAndOnlyWhileTheLobbyLives();
  void theFramesMissionsButtonRebuildsTheOpenDetailFromFreshProgress();

 private:
  // Unscoped, so that the values go into the int data columns and come back with a cast.
  enum Host { kFrame, kLobby };
  // Looked up on each call, as the pages belong to the fixture that is rebuilt for each test. The
  // frame's copy is reached through its list bar, the lobby's by type.
  MissionsPage* page(Host host) const {
    if (host == kFrame) return &fixture->frame().findChild<MissionsListBar*>()->missionsPage();
    return fixture->lobby().findChild<MissionsPage*>();
  }
  template <class T>
  T* in(Host host, const QString& name) const {
    // The search starts at the chosen page because both copies use the same object names; from
    // higher up it could find the other one. The result is null if no widget has the name and
    // type.
    return page(host)->findChild<T*>(name);
  }
  // A mouse click, unlike a direct call, does nothing on a disabled button. If the button is not
  // found, the check records the failure and leaves only this helper; the calling test goes on.
  void press(Host host, const QString& name) const {
    auto* button = in<QAbstractButton>(host, name);
    QVERIFY2(button != nullptr, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Works the box by keyboard, since setCurrentIndex() alone would not emit activated(), the
  // signal for a choice made by the user. Home goes to item 0 and each Down moves one further, so
  // item 4 takes Home and four Downs. The final check catches a list that is too short.
  void choose(Host host, const QString& box, int item) const {
    auto* combo = in<QComboBox>(host, box);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < item; ++i) QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), item);
  }
  // The tiles' mission names in the grid's order.
  QStringList tiles(Host host) const {
    std::vector<MissionBase*> shown;
    for (MissionBase* tile : page(host)->findChildren<MissionBase*>()) shown.push_back(tile);
    // findChildren() follows the object tree, not the layout, so the tiles are sorted by row and
    // then by column.
    std::sort(shown.begin(), shown.end(), [](MissionBase* a, MissionBase* b) {
      return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QStringList names;
    // The tooltip holds the plain mission name, while the title label holds converted rich text.
    for (MissionBase* tile : shown) names << tile->toolTip();
    return names;
  }
  // Lists all locations with every status first, so that a mission can be found whatever its
  // state. The rank choice is not reset here, so a rank chosen earlier on this page can still hide
  // the tile.
  void openDetail(Host host, const QString& name) {
    press(host, QStringLiteral("AllLocations"));
    choose(host, QStringLiteral("StatusFilter"), 0);
    for (MissionBase* tile : page(host)->findChildren<MissionBase*>()) {
      if (tile->toolTip() == name) {
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, 20));
        // Leaves at once: the click changes the view, and the remaining tiles of this loop should
        // not be touched after it.
        return;
      }
    }
    // Reached only when no listed tile has the name.
    QFAIL(qPrintable(name));
  }
  // The label has to exist on that page.
  QString text(Host host, const QString& label) const { return in<QLabel>(host, label)->text(); }
  // A node of the detail view, whose names the tiles share.
  template <class T>
  T* inDetail(Host host, const QString& name) const {
    return in<QWidget>(host, QStringLiteral("Mission"))->findChild<T*>(name);
  }
  // Goals and title rewards are rows of labels that share one object name, so this gathers them in
  // child order. The list is empty when there are none.
  QStringList lines(Host host, const QString& name) const {
    QStringList found;
    for (QLabel* line : page(host)->findChildren<QLabel*>(name)) found << line->text();
    return found;
  }

  // Widgets found through it must not be kept beyond the test, as cleanup() destroys them with the
  // fixture.
  std::unique_ptr<LobbyFixture> fixture;
};

// Status and rank are filter item numbers, and -1 leaves a filter untouched to test its first
// setting. Among the statuses, 0 lists all, 1 the completed, 2 those in progress and 3 the
// unavailable missions.
void MissionsPageTest::theAllLocationsButtonListsEveryMissionUnderItsFilters_data() {
  QTest::addColumn<int>("host");
  QTest::addColumn<int>("status");
  QTest::addColumn<int>("rank");
  QTest::addColumn<QStringList>("names");
  // The two missions in progress, at positions 3 and 4.
  const QStringList inProgress = {"Lamps [b]on[/b] the Bridge", "The Anchor Road"};
  for (const int host : {kFrame, kLobby}) {
    const char* tag = host == kFrame ? "frame" : "lobby";
    QTest::addRow("%s: first opening, in progress, all ranks", tag) << host << -1 << -1 << inProgress;
    QTest::addRow("%s: all", tag) << host << 0 << 0
                                  << QStringList{"Nine Bells", "The Ledger", "Glass Under the Sun",
                                                 "Lamps [b]on[/b] the Bridge", "The Anchor Road", "Reeds",
                                                 "The Drowned Lantern", "Far Shore"};
    QTest::addRow("%s: completed", tag) << host << 1 << 0 << QStringList{"The Ledger"};
    QTest::addRow("%s: unavailable", tag) << host << 3 << 0
                                          << QStringList{"Nine Bells", "Glass Under the Sun", "Reeds",
                                                         "The Drowned Lantern", "Far Shore"};
    // Ranks 1 and 2 in either order show the same tiles, by position; a rank that names no
    // record is under no rank.
    QTest::addRow("%s: unavailable, ranks ascending", tag)
        << host << 3 << 1 << QStringList{"Nine Bells", "Glass Under the Sun", "Reeds", "The Drowned Lantern"};
    QTest::addRow("%s: unavailable, ranks descending", tag)
        << host << 3 << 2 << QStringList{"Nine Bells", "Glass Under the Sun", "Reeds", "The Drowned Lantern"};
  }
}

void MissionsPageTest::theAllLocationsButtonListsEveryMissionUnderItsFilters() {
  QFETCH(int, host);
  QFETCH(int, status);
  QFETCH(int, rank);
  QFETCH(QStringList, names);
  const Host on = static_cast<Host>(host);
  press(on, QStringLiteral("AllLocations"));
  QCOMPARE(text(on, QStringLiteral("LocationTitle")), rich(QStringLiteral("ALL MISSIONS")));
  // On a new page the status filter starts at "in progress" and the rank filter at its first item.
  QCOMPARE(in<QComboBox>(on, QStringLiteral("StatusFilter"))->currentIndex(), 2);
  QCOMPARE(in<QComboBox>(on, QStringLiteral("RankFilter"))->currentIndex(), 0);
  QVERIFY(in<QAbstractButton>(on, QStringLiteral("Left"))->isEnabled());
  // Rows with -1 skip this and check the starting choice itself.
  if (status >= 0) choose(on, QStringLiteral("StatusFilter"), status);
  if (rank >= 0) choose(on, QStringLiteral("RankFilter"), rank);
  QCOMPARE(tiles(on), names);
  // Each row lists at least one mission, so the message has to stay hidden.
  QVERIFY(in<QLabel>(on, QStringLiteral("NotFound"))->isHidden());

  // The choices are remembered for the next location press on this page.
  press(on, QStringLiteral("Left"));
  // Left leads back and is disabled on the map, where there is nothing further back.
  QVERIFY(!in<QAbstractButton>(on, QStringLiteral("Left"))->isEnabled());
  press(on, QStringLiteral("AllLocations"));
  QCOMPARE(tiles(on), names);
}

void MissionsPageTest::aLocationListsItsOwnMissionsOrNotFound_data() {
  QTest::addColumn<int>("host");
  QTest::addColumn<QString>("location");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QStringList>("names");
  for (const int host : {kFrame, kLobby}) {
    const char* tag = host == kFrame ? "frame" : "lobby";
    // Both copies name the same locations by the same map index.
    QTest::addRow("%s: Marrowgate", tag) << host << "Location0" << "MARROWGATE MISSIONS"
                                         << QStringList{"The Ledger", "Glass Under the Sun", "Lamps [b]on[/b] the Bridge"};
    QTest::addRow("%s: Saltglass Flats", tag) << host << "Location1" << "SALTGLASS FLATS MISSIONS"
                                              << QStringList{"The Anchor Road", "Reeds"};
    // No mission in the catalog has tag 12 as its location.
    QTest::addRow("%s: no missions", tag) << host << "Location2" << "THORNWATER FEN MISSIONS" << QStringList{};
  }
}

void MissionsPageTest::aLocationListsItsOwnMissionsOrNotFound() {
  QFETCH(int, host);
  QFETCH(QString, location);
  QFETCH(QString, title);
  QFETCH(QStringList, names);
  const Host on = static_cast<Host>(host);
  press(on, location);
  // The filter starts at missions in progress, which would hide The Ledger and Glass Under the
  // Sun.
  choose(on, QStringLiteral("StatusFilter"), 0);
  QCOMPARE(text(on, QStringLiteral("LocationTitle")), rich(title));
  QCOMPARE(tiles(on), names);
  // The message shows exactly when the list is empty.
  QCOMPARE(in<QLabel>(on, QStringLiteral("NotFound"))->isHidden(), !names.isEmpty());
}

void MissionsPageTest::rankItemsOfTheFramesPanelStandForOneRankEach() {
  // The frame's panel has one item per rank after the scene's three; the lobby only those three.
  auto* frameRanks = in<QComboBox>(kFrame, QStringLiteral("RankFilter"));
  // Three items from the scene plus the catalog's three ranks. Rank 1 is therefore item 3,
  // Lamplighter is item 4 and Wayfarer item 5.
  QCOMPARE(frameRanks->count(), 6);
  QCOMPARE(frameRanks->itemText(4), QStringLiteral("Lamplighter"));
  QCOMPARE(in<QComboBox>(kLobby, QStringLiteral("RankFilter"))->count(), 3);

  press(kFrame, QStringLiteral("AllLocations"));
  choose(kFrame, QStringLiteral("StatusFilter"), 0);
  choose(kFrame, QStringLiteral("RankFilter"), 4);  // Lamplighter: levels 4 to 8
  // Their levels are 4 and 5; Nine Bells comes first by its position 0.
  QCOMPARE(tiles(kFrame), (QStringList{"Nine Bells", "The Drowned Lantern"}));
  choose(kFrame, QStringLiteral("RankFilter"), 5);  // Wayfarer
  // Level 9 falls in this rank. Far Shore, at level 40, belongs to no rank and stays out.
  QCOMPARE(tiles(kFrame), QStringList{"Glass Under the Sun"});
}

void MissionsPageTest::tilesShowTheirRequirements() {
  press(kLobby, QStringLiteral("Location1"));
  choose(kLobby, QStringLiteral("StatusFilter"), 0);
  MissionBase* reeds = nullptr;
  for (MissionBase* tile : page(kLobby)->findChildren<MissionBase*>()) {
    if (tile->toolTip() == QStringLiteral("Reeds")) reeds = tile;
  }
  QVERIFY(reeds != nullptr);
  const auto label = [&](const QString& name) { return reeds->findChild<QLabel*>(name); };
  // The tile's title is set in bold, while the detail view centres it.
  QCOMPARE(label(QStringLiteral("MissionTitle"))->text(), rich(QStringLiteral("[b]Reeds[/b]")));
  // Green, because level 1 lies in Novice and the level 2 player meets it. A requirement that is
  // not met is red, as the next label shows.
  QCOMPARE(label(QStringLiteral("RankRequirement"))->text(),
           rich(QStringLiteral("[b][u]Rank:[/u] [color=#00ff54]Novice[/color][/b]")));
  // Mission 1 is not completed; 99 names no mission and is left out.
  QCOMPARE(label(QStringLiteral("MissionsRequirement"))->text(),
           rich(QStringLiteral("[b][u]Missions Completed:[/u] [color=#d71c24][url=1]") +
                RichText::escapeMarkup(QStringLiteral("Lamps [b]on[/b] the Bridge")) +
                QStringLiteral("[/url][/color][/b]")));
  // The pointer over the tile shows the overlay and the unavailable mark.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  // Sent directly, so the test does not depend on where the real pointer is. isVisibleTo() asks
  // whether a child would show if the tile did, so the tile itself need not be on screen.
  QCoreApplication::sendEvent(reeds, &enter);
  QVERIFY(reeds->findChild<QWidget*>(QStringLiteral("Overlay"))->isVisibleTo(reeds));
  QVERIFY(label(QStringLiteral("Unavailable"))->isVisibleTo(reeds));
  // Its requirement link opens the required mission.
  emit label(QStringLiteral("MissionsRequirement"))->linkActivated(QStringLiteral("1"));
  // The link text is the id of the required mission, here 1.
  QVERIFY(in<QWidget>(kLobby, QStringLiteral("Mission"))->isVisibleTo(page(kLobby)));
  // The brackets in the name are escaped, so they appear as characters and do not make the text
  // bold.
  QCOMPARE(inDetail<QLabel>(kLobby, QStringLiteral("MissionTitle"))->text(),
           rich(QStringLiteral("[center]") + RichText::escapeMarkup(QStringLiteral("Lamps [b]on[/b] the Bridge")) +
                QStringLiteral("[/center]")));
}

void MissionsPageTest::theDetailShowsStatusAndGoalsForEachStatus_data() {
  QTest::addColumn<QString>("mission");
  QTest::addColumn<QString>("status");
  QTest::addColumn<QStringList>("goals");
  QTest::addColumn<bool>("greyed");
  QTest::newRow("in progress, one goal under way, one not begun")
      << "Lamps [b]on[/b] the Bridge" << "[color=#ffd200][b]Mission in Progress[/b][/color]"
      << QStringList{"- Win with Ember Vale. [b](2/3)[/b]", "- Use Fireball. [b](0/5)[/b]"} << false;
  // The player has no entry for this goal, yet a completed mission shows its full amount, 2 of 2.
  QTest::newRow("completed") << "The Ledger" << "[color=#00ff54][b]Mission Completed![/b][/color]"
                             << QStringList{"- [color=#00ff54]Win twice. [b](2/2)[/b][/color]"} << false;
  // The player has 1 of 1 on this goal, but an unavailable mission shows 0 of 1.
  QTest::newRow("unavailable by level, progress kept but not shown")
      << "Glass Under the Sun" << "[color=#d71c24][b]Mission Unavailable![/b][/color]"
      << QStringList{"- [color=#d71c24]Win once. [b](0/1)[/b][/color]"} << true;
  // A reached goal turns green while the mission stays in progress: what completes a mission is
  // the player's list of missions, not the sum of its goals.
  QTest::newRow("in progress, goal reached") << "The Anchor Road" << "[color=#ffd200][b]Mission in Progress[/b][/color]"
                                             << QStringList{"- [color=#00ff54]Win four times. [b](4/4)[/b][/color]"}
                                             << false;
  // Mission 1 is still open, so this is closed although the level is enough; its stored progress
  // is hidden as well.
  QTest::newRow("unavailable by a required mission")
      << "Reeds" << "[color=#d71c24][b]Mission Unavailable![/b][/color]"
      << QStringList{"- [color=#d71c24]Win once. [b](0/1)[/b][/color]"} << true;
}

void MissionsPageTest::theDetailShowsStatusAndGoalsForEachStatus() {
  QFETCH(QString, mission);
  QFETCH(QString, status);
  QFETCH(QStringList, goals);
  QFETCH(bool, greyed);
  for (const Host host : {kFrame, kLobby}) {
    openDetail(host, mission);
    QVERIFY(in<QWidget>(host, QStringLiteral("Mission"))->isVisibleTo(page(host)));
    // The detail takes the place of the list, so only one of the two may show.
    QVERIFY(!in<QWidget>(host, QStringLiteral("MissionList"))->isVisibleTo(page(host)));
    QCOMPARE(text(host, QStringLiteral("Status")), rich(status));
    QStringList expected;
    for (const QString& line : goals) expected << rich(line);
    // Also checks the order of the goals, which has to be the one in the mission's record.
    QCOMPARE(lines(host, QStringLiteral("GoalBase")), expected);
    QCOMPARE(inDetail<QLabel>(host, QStringLiteral("Unavailable"))->isVisibleTo(page(host)), greyed);
  }
}

void MissionsPageTest::theDetailShowsItsRewards() {
  openDetail(kLobby, QStringLiteral("Lamps [b]on[/b] the Bridge"));
  QVERIFY(in<QWidget>(kLobby, QStringLiteral("Characters"))->isVisibleTo(page(kLobby)));
  // A button is made for each character reward, even for an id without a character; that one stays
  // hidden.
  QList<MissionCharacterBase*> buttons = page(kLobby)->findChildren<MissionCharacterBase*>();
  QCOMPARE(buttons.size(), 2);
  // Sorted by character id, so character 1 comes before 77 whatever the order of creation.
  std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->character() < b->character(); });
  QVERIFY(buttons[0]->isVisibleTo(page(kLobby)));
  QCOMPARE(buttons[0]->toolTip(), QStringLiteral("Ember Vale"));
  QVERIFY(!buttons[1]->isVisibleTo(page(kLobby)));  // character 77 does not exist
  // One line only: the two character rewards show as buttons, and the reward of type 5 adds no
  // line here.
  QCOMPARE(lines(kLobby, QStringLiteral("RewardBaseTitle")),
           QStringList{rich(QStringLiteral("[b]Title:[/b] [u]Lamp <Keeper>[/u]"))});

  // Another mission replaces goals and rewards whole; a title alone hides the character row.
  press(kLobby, QStringLiteral("Left"));
  openDetail(kLobby, QStringLiteral("The Ledger"));
  // findChildren() also counts hidden widgets, so the buttons of the previous mission have to be
  // gone from the page, not merely hidden.
  QCOMPARE(page(kLobby)->findChildren<MissionCharacterBase*>().size(), 0);
  QVERIFY(!in<QWidget>(kLobby, QStringLiteral("Characters"))->isVisibleTo(page(kLobby)));
  QCOMPARE(lines(kLobby, QStringLiteral("RewardBaseTitle")),
           QStringList{rich(QStringLiteral("[b]Title:[/b] [u]Ledger Reader[/u]"))});
  QCOMPARE(lines(kLobby, QStringLiteral("GoalBase")).size(), 1);
}

// Opens one detail from a list and a second one from a link in the first, then goes back.
void MissionsPageTest::backFromADetailOpenedByALinkReturnsToTheLastListOpened() {
  for (const Host host : {kFrame, kLobby}) {
    press(host, QStringLiteral("Location1"));
    choose(host, QStringLiteral("StatusFilter"), 0);
    for (MissionBase* tile : page(host)->findChildren<MissionBase*>()) {
      if (tile->toolTip() == QStringLiteral("Reeds")) QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, 20));
    }
    // Mission 1 lies at another location, Marrowgate, so going back to Saltglass Flats shows that
    // the list opened by the player counts, not the place of the mission on show.
    emit inDetail<QLabel>(host, QStringLiteral("MissionsRequirement"))->linkActivated(QStringLiteral("1"));
    QCOMPARE(text(host, QStringLiteral("Status")), rich(QStringLiteral("[color=#ffd200][b]Mission in Progress[/b][/color]")));
    // A link to no mission changes nothing.
    emit inDetail<QLabel>(host, QStringLiteral("MissionsRequirement"))->linkActivated(QStringLiteral("99"));
    QVERIFY(in<QWidget>(host, QStringLiteral("Mission"))->isVisibleTo(page(host)));
    // One press leads to the list and not to the Reeds detail, so following a link adds no step to
    // the way back.
    press(host, QStringLiteral("Left"));
    QCOMPARE(text(host, QStringLiteral("LocationTitle")), rich(QStringLiteral("SALTGLASS FLATS MISSIONS")));
    QVERIFY(in<QWidget>(host, QStringLiteral("MissionList"))->isVisibleTo(page(host)));
    // From the list, the second press returns to the map.
    press(host, QStringLiteral("Left"));
    QVERIFY(in<QWidget>(host, QStringLiteral("MainMission"))->isVisibleTo(page(host)));
  }
}

void MissionsPageTest::aMissingRankOrTitleShowsWhatCanBeShown() {
  openDetail(kLobby, QStringLiteral("Far Shore"));
  // Level 40 has no rank record, so the name is empty, and the colour is red because the player is
  // only level 2.
  QCOMPARE(inDetail<QLabel>(kLobby, QStringLiteral("RankRequirement"))->text(),
           rich(QStringLiteral("[b][u]Rank:[/u] [color=#d71c24][/color][/b]")));
  QCOMPARE(lines(kLobby, QStringLiteral("GoalBase")), QStringList{rich(QStringLiteral("- [color=#d71c24]Sail. [b](0/1)[/b][/color]"))});
  // Title 9 has no record, so its reward line is left out altogether.
  QCOMPARE(lines(kLobby, QStringLiteral("RewardBaseTitle")), QStringList{});
}

// A hovered marker grows and moves; both the click that opens its location and the pointer leaving
// have to put it back.
void MissionsPageTest::hoverNamesTheLocationAndLeavesItsMarkerAsItWas() {
  auto* location = in<QAbstractButton>(kLobby, QStringLiteral("Location3"));
  auto* marker = location->findChild<QLabel*>(QStringLiteral("Marker"));
  // The place to return to, measured before any hovering.
  const QRect normal = marker->geometry();
  // Repeated so that a small error in restoring the marker would add up and show.
  for (int round = 0; round < 3; ++round) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(location, &enter);
    QCOMPARE(text(kLobby, QStringLiteral("VillageName")), QStringLiteral("NINEFOLD SPIRES"));
    // 1.2 times the size, moved 8 left and 8 up from the centred place.
    QCOMPARE(marker->width(), static_cast<int>(normal.width() * 1.2));
    // Growing about its centre leaves the centre in place, so only the shift of 8 remains to be
    // seen here.
    QCOMPARE(marker->geometry().center().x(), normal.center().x() - 8);
    // The click opens the location while the pointer is still over it, so the marker has to be
    // restored before any leave event comes.
    QTest::mouseClick(location, Qt::LeftButton);
    QCOMPARE(marker->geometry(), normal);
    press(kLobby, QStringLiteral("Left"));
    // This comes when the marker is already back in place and must not move or shrink it a second
    // time.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(location, &leave);
    // With no location under the pointer the label goes back to its general name.
    QCOMPARE(text(kLobby, QStringLiteral("VillageName")), QStringLiteral("UNIVERSE"));
    QCOMPARE(marker->geometry(), normal);
  }
}

void MissionsPageTest::theLobbyRoutesRewardsGoalsAndDescriptionLinksToTheCharactersPage() {
  CharactersPage& characters = fixture->lobby().charactersPage();
  // Counts how often a character's details are shown, whichever kind of link led there.
  QSignalSpy shown(&characters, &CharactersPage::characterInfoShown);
  fixture->press(QStringLiteral("Missions"));
  QCOMPARE(fixture->visiblePage(), MainPages::kMissionsPage);
  openDetail(kLobby, QStringLiteral("Lamps [b]on[/b] the Bridge"));
  for (MissionCharacterBase* button : page(kLobby)->findChildren<MissionCharacterBase*>()) {
    // Skips the hidden button of unknown character 77, which leaves one click and so one signal.
    if (button->isVisibleTo(page(kLobby))) QTest::mouseClick(button, Qt::LeftButton);
  }
  QCOMPARE(shown.count(), 1);
  QCOMPARE(fixture->visiblePage(), MainPages::kCharactersPage);

  fixture->press(QStringLiteral("Missions"));
  // The detail is still open after leaving the page and coming back, so its labels can be used
  // without opening the mission again.
  emit in<QLabel>(kLobby, QStringLiteral("Description"))->linkActivated(QStringLiteral("c1"));
  QCOMPARE(shown.count(), 2);
  fixture->press(QStringLiteral("Missions"));
  // Goal lines also carry links; c2 is a different character from the one just shown.
  emit page(kLobby)->findChildren<QLabel*>(QStringLiteral("GoalBase")).front()->linkActivated(QStringLiteral("c2"));
  QCOMPARE(shown.count(), 3);
  // A link to no character does nothing.
  fixture->press(QStringLiteral("Missions"));
  emit in<QLabel>(kLobby, QStringLiteral("Description"))->linkActivated(QStringLiteral("c40"));
  // Neither the count nor the visible page may change.
  QCOMPARE(shown.count(), 3);
  QCOMPARE(fixture->visiblePage(), MainPages::kMissionsPage);
}

void MissionsPageTest::theFramesPanelRoutesOnlyDescriptionLinksAndOnlyWhileTheLobbyLives() {
  CharactersPage& characters = fixture->lobby().charactersPage();
  QSignalSpy shown(&characters, &CharactersPage::characterInfoShown);
  openDetail(kFrame, QStringLiteral("Lamps [b]on[/b] the Bridge"));
  for (MissionCharacterBase* button : page(kFrame)->findChildren<MissionCharacterBase*>()) {
    // In the frame's panel reward buttons lead nowhere, and neither do the goal links below, so
    // the count has to stay at 0; in the lobby both open the character.
    if (button->isVisibleTo(page(kFrame))) QTest::mouseClick(button, Qt::LeftButton);
  }
  emit page(kFrame)->findChildren<QLabel*>(QStringLiteral("GoalBase")).front()->linkActivated(QStringLiteral("c1"));
  QCOMPARE(shown.count(), 0);
  // A description link does reach the lobby, even though it starts in the frame's panel.
  emit in<QLabel>(kFrame, QStringLiteral("Description"))->linkActivated(QStringLiteral("c1"));
  QCOMPARE(shown.count(), 1);
  QCOMPARE(fixture->visiblePage(), MainPages::kCharactersPage);

  shown.clear();
  // The characters page belongs to the lobby, so after this the test looks only at the frame's
  // panel: the link must leave its detail open.
  fixture->close();
  emit in<QLabel>(kFrame, QStringLiteral("Description"))->linkActivated(QStringLiteral("c1"));
  QVERIFY(in<QWidget>(kFrame, QStringLiteral("Mission"))->isVisibleTo(page(kFrame)));
}

void MissionsPageTest::theFramesMissionsButtonRebuildsTheOpenDetailFromFreshProgress() {
  openDetail(kFrame, QStringLiteral("Lamps [b]on[/b] the Bridge"));
  // Goal 1 rises from 2 to 3 and goal 2 still has no entry. Mission 1 is not among the completed
  // ones, so it stays in progress with a full goal.
  const Json fresh = {{"c", wire::encodeFieldCode({1, 3})},
                      {"m", wire::encodeFieldCode({2})},
                      {"g", Json::array({{{"id_mission_goal", 1}, {"amount", 3}}})}};
  // The same answer is served under both spellings of the path, so the request is met with either
  // one or two leading slashes.
  fixture->serve("//get/user/charsnmissions", wire::compact(fresh));
  fixture->serve("/get/user/charsnmissions", wire::compact(fresh));
  auto* panel = fixture->frame().findChild<MissionsListBar*>();
  // As the battle screen does.
  fixture->frame().setTopBarButtonShown(FrameControls::TopBarButton::Missions, true);
  // Watching starts before the click, so a refresh that came at once would not be missed.
  QSignalSpy refreshed(panel, &MissionsListBar::refreshed);
  QTest::mouseClick(node<QAbstractButton>(&fixture->frame(), QStringLiteral("Mid/Screen/TopBar/HMenu/Missions")),
                    Qt::LeftButton);
  QVERIFY(QTest::qWaitFor(
      [&] {
        // Each poll moves the fixture on by one step and then looks for the signal, so the wait
        // ends as soon as the answer has been handled.
        fixture->step();
        return refreshed.count() > 0;
      },
      kWait));
  // The refresh must not throw the player back to the list or the map.
  QVERIFY(in<QWidget>(kFrame, QStringLiteral("Mission"))->isVisibleTo(page(kFrame)));
  // Shows that the open detail was built again from the new numbers: 3 of 3 is reached and green,
  // while the goal without progress stays at 0 of 5.
  QCOMPARE(lines(kFrame, QStringLiteral("GoalBase")),
           (QStringList{rich(QStringLiteral("- [color=#00ff54]Win with Ember Vale. [b](3/3)[/b][/color]")),
                        rich(QStringLiteral("- Use Fireball. [b](0/5)[/b]"))}));
  QVERIFY(!panel->isHidden());
}

// The pages are widgets, so these tests need a full application object.
QTEST_MAIN(MissionsPageTest)
#include "MissionsPageTest.moc"
