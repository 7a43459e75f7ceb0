/*
 * Drives the profile page of a real lobby against a server whose replies the tests script, and
 * checks the texts, match histories, titles, look-ups and clan invitations it shows. Each test
 * builds its own Profile, which opens the lobby with prepared records and waits for the player's
 * fresh one. Replies have to be scripted before the click or search that asks for them. After that
 * the test steps frames until a condition holds, since requests leave and replies are shown as
 * frames pass. Results are read from the widgets and from the requests the server has seen.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTextDocumentFragment>
#include <QtTest>

#include "LobbyFixture.h"
#include "PlayerInput.h"
#include "TestRecords.h"
#include "data/titles/Titles.h"
#include "data/users/User.h"
#include "ingame/main/profile/BaseTitle.h"
#include "ingame/main/profile/ProfilePage.h"
#include "ingame/main/profile/RecentMatchBase.h"
#include "ingame/main/profile/RecentMatchBaseText.h"
#include "singletons/LoggedUser.h"
#include "window/TextEntryBox.h"
#include "wire/CompactJson.h"

namespace {

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure
// Oren's id. The history replies and some request filters write it out as 20 inside JSON text, so
// a change here has to be made there too.
constexpr qint64 kOther = 20;

// Both languages get the same name, so the expected texts don't depend on which of the two is in
// use.
wire::Json title(qint64 id, const std::string& name) { return {{"id_title", id}, {"names", {{"en", name}, {"pt", name}}}}; }

// Vela, the logged-in player, with the members a profile reads.
wire::Json vela() {
  wire::Json user = LobbyFixture::player();
  user["register_time"] = 0;
  user["user_title"] = 1;
  // Title 9 has no record among the loaded ones, so this list of four gives three rows in the
  // title window.
  user["user_titles"] = "0|1|9|2";
  user["highest_streak"] = 5;
  user["highest_level"] = 4;
  user["hideTeam"] = 0;
  // The zero is an empty slot: the card shows two faces and hides the third.
  user["team"] = "1|3|0";
  return user;
}

// The losing, unranked counterpart to Vela. 23 wins in 125 games make the 18.40% expected in the
// profile rows.
wire::Json oren() {
  return {{"id_user", kOther}, {"name", "Oren"},   {"hasImage", 0},        {"clan", nullptr}, {"team", "0|2|0"},
          {"register_time", 1677999840},            {"user_title", 2},      {"xp", 327},       {"rank", 1},
          {"ladder_rank", 0},  {"win", 23},         {"lose", 102},          {"streak", -3},    {"highest_streak", 2},
          {"highest_level", 1}, {"hideTeam", 0}};
}

// A null change removes the member.
wire::Json merged(wire::Json user, const wire::Json& changes) {
  // The user comes in by value, so the base record stays as it is. Members not yet present are
  // added and present ones replaced; {"user_title":null} takes the title out altogether.
  for (auto member = changes.begin(); member != changes.end(); ++member) {
    if (member.value().is_null()) {
      user.erase(member.key());
    } else {
      user[member.key()] = member.value();
    }
  }
  return user;
}

QString plain(const QLabel* label) {
  return label == nullptr ? QStringLiteral("<none>") : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

// The lobby with its scripted server, and the steps and lookups the tests share. When the
// constructor returns, the lobby is open and the player's fresh record has arrived.
class Profile {
 public:
  // Replies that are needed while the lobby opens must be passed in here; those scripted on the
  // finished object come too late for that.
  explicit Profile(const wire::Json& player = vela(),
                   const std::vector<std::pair<std::string, std::string>>& replies = {})
      : lobby(player, 0, LobbyFixture::lobbyCatalog(), replies) {
    using wire::RecordKind;
    GlobalServices& globals = lobby.services();
    // Titles are loaded before the lobby opens. Only 0, 1 and 2 get a record, which makes 9 and 77
    // the unknown titles of the tests.
    loadCached(globals, globals.titles(), RecordKind::Title,
               {title(0, "Novice"), title(1, "Wayfarer"), title(2, "Storm<b>caller")}, &Titles::loadTitles);
    // The three lists are the ladder, quick and private histories, in that order. These replies
    // are defaults that a test replaces as needed.
    lobby.server().respond("/get/last_matches/", 200, "[[],[],[]]");
    lobby.server().respond("/set/title/", 200, "T");
    lobby.server().respond("/set/hide_team/", 200, "T");
    lobby.open();
    lobby.waitForFreshRecord();
  }

  QWidget* page() const { return lobby.find<QWidget>(QStringLiteral("ProfilePage")); }
  template <class T>
  T* in(const QString& parent, const QString& name) const {
    // The search is confined to one parent because names repeat on the page: each history block
    // has its own ScrollContainer, RecentMatches and NotFound.
    auto* holder = page()->findChild<QWidget*>(parent);
    return holder == nullptr ? nullptr : holder->findChild<T*>(name);
  }
  QLabel* label(const QString& name) const { return page()->findChild<QLabel*>(name); }
  QLabel* cardLine(const QString& name) const { return in<QLabel>(QStringLiteral("Lines"), name); }
  // Asks whether the widget would be visible if the page were, so it works although most tests
  // never show the lobby window. A name that isn't found counts as not shown.
  bool shown(const QString& name) const {
    auto* widget = page()->findChild<QWidget*>(name);
    return widget != nullptr && widget->isVisibleTo(page());
  }

  // The player's own picture in the summary opens the own profile.
  void openOwn() const {
    QTest::mouseClick(lobby.find<QAbstractButton>(QStringLiteral("Userpic")), Qt::LeftButton);
    // In a window that isn't shown isVisible() stays false, so it is enough that the profile isn't
    // hidden itself.
    QVERIFY(lobby.find<QWidget>(QStringLiteral("UserProfile"))->isVisible() ||
            !lobby.find<QWidget>(QStringLiteral("UserProfile"))->isHidden());
  }

  // Types the name into the profile's search field through the lobby's text-entry box.
  void search(const QString& name) const {
    auto* field = page()->findChild<QLineEdit*>(QStringLiteral("SearchUser"));
    // The focus event is sent directly because a window that isn't shown can't give the field real
    // focus. It brings up the lobby's text-entry box, and the name is typed and sent there.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(field, &focusIn);
    typeInto(lobby.textBox()->entry(), name);
    QTest::mouseClick(lobby.textBox()->findChild<QAbstractButton*>(QStringLiteral("SendButton")), Qt::LeftButton);
  }

  // Steps frames until the condition holds (bounded).
  template <class Condition>
  bool until(Condition condition) const {
    // The condition is tested after a step, so even one that is true at once lets a frame pass.
    // The tests use until([] { return true; }) for just that: to move on by a single step and
    // catch a late effect.
    return QTest::qWaitFor(
        [&] {
          lobby.step();
          return condition();
        },
        kWait);
  }
  bool showsProfileOf(const QString& name) const {
    // The name alone would not do: the content must be shown as well, since a look-up in progress
    // or without a result hides it.
    return until([&] { return shown(QStringLiteral("ProfileContent")) && plain(label(QStringLiteral("Username"))) == "USERNAME: " + name; });
  }
  // POSTs to path whose body holds the text.
  int posts(const std::string& path, const std::string& holding = "") const {
    int count = 0;
    for (const auto& seen : lobby.server().seen()) {
      // The comparison adds 0 or 1. An empty text is found in every body, so the default counts
      // all POSTs to the path.
      count += seen.method == "POST" && seen.path == path && seen.body.find(holding) != std::string::npos;
    }
    return count;
  }
  // Later requests overwrite earlier ones, and without a request the result is empty. Callers
  // parse it as JSON, so they first wait until posts() has counted the request.
  std::string lastBody(const std::string& path) const {
    std::string body;
    for (const auto& seen : lobby.server().seen()) {
      if (seen.path == path) body = seen.body;
    }
    return body;
  }

  // Mutable because the const helpers above step frames and click in the lobby.
  mutable LobbyFixture lobby;
};

}  // namespace

// The slots share no state: each one makes its own Profile and with it a lobby and a server script
// of its own.
class ProfilePageTest : public QObject {
  Q_OBJECT
 private slots:
  void profileTexts_data();
  void profileTexts();
  void historyRows();
  void hideTeamPostsOnlyWhenPressed();
  void hiddenTeamIsHiddenOnTheCard();
  void titleWindowTakesOnlyStoredTitles();
  void lookUpsThatFindNobody();
  void historyLinksOpenOtherProfiles();
  void historyReplyFillsOnlyTheProfileThatAskedForIt();
  void aLookUpReplyReachesOnlyItsLookUp();
  void inviteIsOfferedForClanlessPlayers();
};

// The changes go into Vela's record when own is true and otherwise into the one the search
// returns. Times are written month first and in UTC: 1677999840 is 03/05/2023 07:04:00.
// Percentages are cut after two digits, not rounded.
void ProfilePageTest::profileTexts_data() {
  QTest::addColumn<bool>("own");
  QTest::addColumn<QString>("changes");  // members changed in the user shown
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("ladder");
  QTest::addColumn<QString>("streak");
  QTest::addColumn<QString>("percentage");
  QTest::addColumn<QString>("clan");
  QTest::addColumn<QString>("registered");

  QTest::newRow("own, ranked, clanless, winning") << true << "{}" << "Vela" << "Wayfarer" << "#12" << "+3"
                                                   << "71.42%" << "CLAN: CLANLESS" << "01/01/1970 00:00:00";
  // The edge values: without any game the percentage is 0.00% and nothing is divided by zero, a
  // streak of 0 still has its plus sign, and a missing title falls back to title 0, Novice.
  QTest::newRow("own, unranked, streak 0, no games, no title")
      << true << R"({"ladder_rank":0,"streak":0,"win":0,"lose":0,"user_title":null})" << "Vela" << "Novice"
      << "Unranked" << "+0" << "0.00%" << "CLAN: CLANLESS" << "01/01/1970 00:00:00";
  QTest::newRow("other, unranked, losing") << false << "{}" << "Oren" << "Storm<b>caller" << "Unranked" << "-3"
                                           << "18.40%" << "CLAN: CLANLESS" << "03/05/2023 07:04:00";
  // An unknown title id falls back to Novice as a missing one does. 2 wins and 1 loss are
  // 66.666…%, shown as 66.66%. The clan's abbreviation w[b]f is put in capitals, brackets and all.
  QTest::newRow("other with clan, ranked, unknown title and rank")
      << false << R"({"clan":5,"ladder_rank":4,"user_title":77,"rank":9,"win":2,"lose":1,"streak":1})" << "Oren"
      << "Novice" << "#4" << "+1" << "66.66%" << "CLAN: W[B]F" << "03/05/2023 07:04:00";
  // Name and id are the player's own, but a profile reached by searching still gets the view for
  // others, without the title button and the hide-team toggle.
  QTest::newRow("the own name searched: another player's view")
      << false << R"({"name":"Vela","id_user":12})" << "Vela" << "Storm<b>caller" << "Unranked" << "-3"
      << "18.40%" << "CLAN: CLANLESS" << "03/05/2023 07:04:00";
  // Tags, brackets and an entity in a name must come out as the characters typed; "&amp;" must not
  // shrink to "&".
  QTest::newRow("other with markup in the name")
      << false << R"({"name":"K[b]a<i>&amp;"})" << "K[b]a<i>&amp;" << "Storm<b>caller" << "Unranked" << "-3"
      << "18.40%" << "CLAN: CLANLESS" << "03/05/2023 07:04:00";
}

void ProfilePageTest::profileTexts() {
  QFETCH(bool, own);
  QFETCH(QString, changes);
  QFETCH(QString, name);
  QFETCH(QString, title);
  QFETCH(QString, ladder);
  QFETCH(QString, streak);
  QFETCH(QString, percentage);
  QFETCH(QString, clan);
  QFETCH(QString, registered);
  const wire::Json change = wire::Json::parse(changes.toStdString());
  // The logged-in player is changed only in the own rows. Elsewhere it stays plain Vela and the
  // changes are merged into the record found by the search.
  Profile profile(own ? merged(vela(), change) : vela());
  const wire::Json wolves = {{"id_clan", 5}, {"name", "Wolves <of> [b]Ash"}, {"abbreviation", "w[b]f"}, {"hasImage", 0},
                             {"xp", 600}, {"ladder_rank", 1}, {"win", 1}, {"lose", 0}};
  // Scripted before the profile is opened, since a shown user with a clan makes the page ask for
  // it. The name and abbreviation contain both kinds of markup on purpose.
  profile.lobby.server().respond("/get/clan/", 200, wire::compact(wolves));
  if (own) {
    profile.openOwn();
  } else {
    // The reply is bound to the searched name in the request's body, so a request for another user
    // doesn't receive this record.
    profile.lobby.server().respondTo("/get/user/", "\"username\":\"" + name.toStdString() + "\"", 200,
                                     wire::compact(merged(oren(), change)));
    profile.search(name);
  }
  QVERIFY(profile.showsProfileOf(name));

  QCOMPARE(profile.shown("HideTeam"), own);
  QCOMPARE(profile.shown("UserGameRank"), own);
  QCOMPARE(profile.shown("GameRank"), !own);
  if (own) {
    // The own title is the text of the button that opens the title window; for others it is a line
    // of its own with a prefix.
    QCOMPARE(profile.page()->findChild<QAbstractButton*>("TitleOptions")->text(), title);
  } else {
    QCOMPARE(plain(profile.label("GameRank")), "TITLE: " + title);
  }
  QCOMPARE(plain(profile.label("Registered")), "REGISTERED ON: " + registered);
  QCOMPARE(plain(profile.label("LadderRank")), "LADDER RANK: " + ladder);
  QCOMPARE(plain(profile.label("Streak")), "STREAK: " + streak);
  QCOMPARE(plain(profile.label("WinPercentage")), "WIN PERCENTAGES: " + percentage);
  QVERIFY(plain(profile.label("XP")).endsWith(" XP"));
  // No markup of a name reaches the label as markup.
  QVERIFY(!profile.label("Username")->text().contains("<i>"));

  // The card's lines are compared through text() and not plain(): they hold the bare characters in
  // capitals, so "Storm<b>caller" is expected as STORM<B>CALLER.
  QCOMPARE(profile.cardLine("Name")->text(), name.toUpper());
  QCOMPARE(profile.cardLine("Title")->text(), title.toUpper());
  QCOMPARE(profile.cardLine("Clan")->text(), clan);
  // An unranked player has no ladder line on the card, while the summary above still says
  // "Unranked".
  QCOMPARE(profile.cardLine("Ladderrank")->isVisibleTo(profile.page()), ladder != "Unranked");
  // Rebuilt from the same base and changes as the user shown, so the expected win and loss counts
  // follow the row's data.
  const wire::Json shownUser = merged(own ? vela() : oren(), change);
  QCOMPARE(profile.cardLine("Wins")->text(), QStringLiteral("WINS: %1").arg(shownUser["win"].get<int>()));
  QCOMPARE(profile.cardLine("Loses")->text(), QStringLiteral("LOSES: %1").arg(shownUser["lose"].get<int>()));
  const bool hasClan = clan != "CLAN: CLANLESS";
  QCOMPARE(profile.shown("ClanInfo"), hasClan);
  if (hasClan) QCOMPARE(plain(profile.label("ClanName")), QStringLiteral("CLAN NAME: Wolves <of> [b]Ash"));
}

void ProfilePageTest::historyRows() {
  Profile profile;
  // Vela (12) is the second player of the ladder match and won it; Oren won the first quick
  // match; the second quick match names a winner who played in neither.
  const std::string quickRow = R"({"1i":12,"1":"Vela","2":"Oren","w":20,"t1":[1,99,3],"t2":[2,0,1],"s":0})";
  std::string quick = "[" + quickRow;
  // Six more rows after the first make seven quick matches, the number waited for below.
  for (int i = 0; i < 6; ++i) quick += R"(,{"1i":20,"1":"Oren","2":"Vela","w":5,"t1":[1,2,3],"t2":[3,2,1],"s":1})";
  quick += "]";
  profile.lobby.server().respond(
      "/get/last_matches/", 200,
      R"([[{"1i":20,"1":"Oren","2":"Vela","w":12,"t1":[1,2,3],"t2":[3,2,1],"s":1677999840},{"1":"x","2":"y","w":20,"s":0}],)" +
          quick + ",[]]");
  profile.openOwn();
  // The ladder rows are of another type and are not counted here. All three lists come in one
  // reply, so the ladder rows can be read too once the seven are there.
  QVERIFY(profile.until([&] { return profile.page()->findChildren<RecentMatchBase*>().size() == 7; }));

  const auto textRows = profile.in<QWidget>("HistoryLadder", "RecentMatches")->findChildren<RecentMatchBaseText*>();
  QCOMPARE(textRows.size(), 2);
  // The winner's id 12 is matched with the player who is not "1i", so Vela's name follows WINNER,
  // in green because the profile's owner won.
  QCOMPARE(textRows[0]->markup(),
           QStringLiteral("Sun - Mar 5, 2023 07:04 [url=Oren]Oren[/url] [b]VS[/b] [url=Vela]Vela[/url] [b]WINNER[/b] "
                          "[color=#00ff54][url=Vela]Vela[/url][/color]"));
  // A row without "1i": date, winner part only; Vela is taken as the second player and lost.
  QCOMPARE(textRows[1]->markup(),
           QStringLiteral("Thu - Jan 1, 1970 00:00  [b]WINNER[/b] [color=#d71c24][url=x]x[/url][/color]"));
  // The minimum heights, in pixels, for two text rows and for seven rows with faces.
  QCOMPARE(profile.in<QScrollArea>("HistoryLadder", "ScrollContainer")->minimumHeight(), 66);
  QCOMPARE(profile.in<QScrollArea>("HistoryQuick", "ScrollContainer")->minimumHeight(), 187);
  QVERIFY(!profile.in<QWidget>("HistoryLadder", "NotFound")->isVisibleTo(profile.page()));
  // The private list came back empty: its notice takes the place of the scroll area. The ladder
  // list, which has rows, shows the opposite.
  QVERIFY(profile.in<QWidget>("HistoryPrivate", "NotFound")->isVisibleTo(profile.page()));
  QVERIFY(!profile.in<QWidget>("HistoryPrivate", "ScrollContainer")->isVisibleTo(profile.page()));

  const auto faceRows = profile.in<QWidget>("HistoryQuick", "RecentMatches")->findChildren<RecentMatchBase*>();
  const auto name = [](RecentMatchBase* row, const char* block) {
    // Returns the raw markup, since plain() would drop the colour the checks below look for.
    return row->findChild<QWidget*>(block)->findChild<QLabel*>("Username")->text();
  };
  // Vela first and lost: her name red, Oren's green.
  QVERIFY(name(faceRows[0], "User1").contains("#d71c24"));
  QVERIFY(name(faceRows[0], "User1").contains("Vela"));
  QVERIFY(name(faceRows[0], "User2").contains("#00ff54"));
  // Character 99 is unknown: its face stays empty.
  auto* user1 = faceRows[0]->findChild<QWidget*>("User1");
  // The faces follow the order of "t1", here 1, 99 and 3, so the unknown character in the middle
  // must not move the third face up.
  QCOMPARE(user1->findChild<QAbstractButton*>("Face1")->toolTip(), QStringLiteral("Ember Vale"));
  QCOMPARE(user1->findChild<QAbstractButton*>("Face2")->toolTip(), QString());
  QCOMPARE(user1->findChild<QAbstractButton*>("Face3")->toolTip(), QStringLiteral("Tag:Keeper"));
  // Winner 5 is neither player: the opponent (Oren, first) is green, Vela red.
  QVERIFY(name(faceRows[1], "User1").contains("#00ff54"));
  QVERIFY(name(faceRows[1], "User2").contains("#d71c24"));

  // A face opens that character on the characters page.
  QTest::mouseClick(user1->findChild<QAbstractButton*>("Face1"), Qt::LeftButton);
  QCOMPARE(profile.lobby.visiblePage(), 1);
}

void ProfilePageTest::hideTeamPostsOnlyWhenPressed() {
  // The team starts out hidden, so the first press means "show" and has to send hide as 0.
  Profile profile(merged(vela(), {{"hideTeam", 1}}));
  profile.openOwn();
  QVERIFY(profile.showsProfileOf("Vela"));
  auto* toggle = profile.page()->findChild<QCheckBox*>("HideTeam");
  QVERIFY(toggle->isChecked());
  QVERIFY(!profile.shown("CardTeam"));
  // The fills set the toggle without a request.
  profile.openOwn();
  profile.until([] { return true; });
  QCOMPARE(profile.posts("/set/hide_team/"), 0);

  QTest::mouseClick(toggle, Qt::LeftButton);
  // The card changes with the press itself, before any frame has passed or the server has
  // answered.
  QVERIFY(profile.shown("CardTeam"));
  QVERIFY(profile.until([&] { return profile.posts("/set/hide_team/") == 1; }));
  // Both sides are parsed, so the order of the members doesn't matter, but their types do: the
  // user id is sent as a string and hide as a number.
  QCOMPARE(wire::Json::parse(profile.lastBody("/set/hide_team/")),
           wire::Json::parse(R"({"userID":"12","hide":0,"sk":"session-key"})"));
  QVERIFY(!profile.lobby.services().loggedUser().current_user->getHideTeam());
  // Slot 3 is empty: only two faces show.
  QVERIFY(profile.shown("Team1"));
  QVERIFY(profile.shown("Team2"));
  QVERIFY(!profile.shown("Team3"));
}

void ProfilePageTest::hiddenTeamIsHiddenOnTheCard() {
  Profile profile;
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Oren\"", 200,
                                   wire::compact(merged(oren(), {{"hideTeam", 1}, {"team", "0|0|0"}})));
  // The setting comes from the looked-up player's record, and the toggle isn't offered, since it
  // belongs to the own profile.
  profile.search("Oren");
  QVERIFY(profile.showsProfileOf("Oren"));
  QVERIFY(!profile.shown("CardTeam"));
  QVERIFY(!profile.shown("HideTeam"));
}

void ProfilePageTest::titleWindowTakesOnlyStoredTitles() {
  Profile profile;
  profile.openOwn();
  QVERIFY(profile.showsProfileOf("Vela"));
  QTest::mouseClick(profile.page()->findChild<QAbstractButton*>("TitleOptions"), Qt::LeftButton);
  auto* window = profile.lobby.find<QWidget>("TitleManagement");
  QVERIFY(window->isVisible() || !window->isHidden());
  // The rows are looked up anew at each call. The window is built again after a title is stored,
  // so a row pointer kept from before could be stale.
  const auto rows = [&] {
    QList<BaseTitle*> live;
    for (BaseTitle* row : window->findChildren<BaseTitle*>()) {
      if (row->parent() != nullptr) live << row;
    }
    return live;
  };
  // Title 9 has no record: no row.
  QCOMPARE(rows().size(), 3);
  const auto button = [](BaseTitle* row) { return row->findChild<QAbstractButton*>("Button"); };
  // Vela's current title is 1. Its button is disabled, so the title in use can't be chosen again.
  QCOMPARE(button(rows()[1])->text(), QStringLiteral("SELECTED"));
  QVERIFY(!button(rows()[1])->isEnabled());

  // Refused: the local title stays.
  profile.lobby.server().respond("/set/title/", 200, "F");
  QTest::mouseClick(button(rows()[2]), Qt::LeftButton);
  QVERIFY(profile.until([&] { return profile.posts("/set/title/") == 1; }));
  QVERIFY(profile.until([&] { return rows().size() == 3 && button(rows()[1])->text() == "SELECTED"; }));
  // One more step after the request was seen, to give a wrong local change the chance to show
  // before the title is checked.
  profile.until([] { return true; });
  QCOMPARE(profile.lobby.services().loggedUser().current_user->getUserTitle()->getID(), 1);
  QCOMPARE(wire::Json::parse(profile.lastBody("/set/title/")),
           wire::Json::parse(R"({"userID":"12","title":2,"sk":"session-key"})"));

  // Stored: the window is built again with the chosen row selected.
  profile.lobby.server().respond("/set/title/", 200, "T");
  QTest::mouseClick(button(rows()[2]), Qt::LeftButton);
  // Waits for the text of the newly chosen row, which changes only after the reply; the count of
  // three makes sure the rebuilt window has no rows left over.
  QVERIFY(profile.until([&] { return rows().size() == 3 && button(rows()[2])->text() == "SELECTED"; }));
  QCOMPARE(profile.lobby.services().loggedUser().current_user->getUserTitle()->getID(), 2);
  QCOMPARE(button(rows()[1])->text(), QStringLiteral("SELECT"));

  QTest::mouseClick(window->findChild<QAbstractButton*>("CLOSE"), Qt::LeftButton);
  QVERIFY(window->isHidden());
}

void ProfilePageTest::lookUpsThatFindNobody() {
  Profile profile;
  profile.openOwn();
  QVERIFY(profile.showsProfileOf("Vela"));
  // Three ways to find nobody: a JSON string instead of an object, a record whose id is not a
  // number, and an object without members. All of them have status 200, so the page has to judge
  // the content.
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Nobody\"", 200, "\"{}\"");
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Broken\"", 200, "{\"id_user\":\"x\"}");
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Empty\"", 200, "{}");
  for (const QString name : {"Nobody", "Broken", "Empty"}) {
    profile.search(name);
    QVERIFY2(profile.until([&] { return profile.shown("NotFound"); }), qPrintable(name));
    QVERIFY(!profile.shown("Loading"));
    QVERIFY(!profile.shown("ProfileContent"));
    // The field is locked while a look-up runs and must be open again after a failed one, or no
    // further search could be made.
    QVERIFY(!profile.page()->findChild<QLineEdit*>("SearchUser")->isReadOnly());
    // The profile shown before stays the page's.
    QCOMPARE(qobject_cast<ProfilePage*>(profile.page())->current_user_profile().get(),
             profile.lobby.services().loggedUser().current_user.get());
  }
}

void ProfilePageTest::historyLinksOpenOtherProfiles() {
  Profile profile;
  // This test needs the window on screen, because the links are found by hovering over text that
  // is laid out.
  profile.lobby.lobby().show();
  QVERIFY(QTest::qWaitForWindowExposed(&profile.lobby.lobby()));
  profile.lobby.server().respondTo("/get/last_matches/", "\"userID\":12", 200,
                                   R"([[{"1i":12,"1":"Vela","2":"Oren","w":12,"t1":[1,2,3],"t2":[3,2,1],"s":5}],[],[]])");
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Oren\"", 200, wire::compact(oren()));
  profile.openOwn();
  QVERIFY(profile.until([&] { return !profile.page()->findChildren<RecentMatchBaseText*>().isEmpty(); }));
  auto* row = profile.page()->findChildren<RecentMatchBaseText*>().first();
  auto* text = row->findChild<QLabel*>("Text");
  // The links' places, found as the pointer moves over the row.
  QMap<QString, QPoint> links;
  connect(text, &QLabel::linkHovered, text, [&](const QString& link) {
    // An empty link means the pointer has left one. Only the first place of each link is kept,
    // which is enough to click it later.
    if (!link.isEmpty() && !links.contains(link)) links.insert(link, text->mapFromGlobal(QCursor::pos()));
  });
  QPoint at;
  // Moves along the middle of the row two pixels at a time. The real cursor is set as well as the
  // event sent, because the handler above reads the position from QCursor.
  for (int x = 1; x < text->width(); x += 2) {
    at = QPoint(x, text->height() / 2);
    QCursor::setPos(text->mapToGlobal(at));
    QTest::mouseMove(text, at);
  }
  // If a link was never hit, the message lists those that were found.
  QVERIFY2(links.contains("Vela") && links.contains("Oren"), qPrintable(QStringList(links.keys()).join(',')));
  // The own name does nothing; the opponent's opens the opponent.
  QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, links["Vela"]);
  profile.until([] { return true; });
  QCOMPARE(plain(profile.label("Username")), QStringLiteral("USERNAME: Vela"));
  // The body filter leaves out requests to the same path that don't search by name, so only a
  // look-up started by the click would count.
  QCOMPARE(profile.posts("/get/user/", "\"username\""), 0);
  QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, links["Oren"]);
  QVERIFY(profile.showsProfileOf("Oren"));
}

void ProfilePageTest::historyReplyFillsOnlyTheProfileThatAskedForIt() {
  Profile profile;
  // The opponents differ, Mira for Vela and Tess for Oren, so the names in the list tell whose
  // reply has filled it.
  profile.lobby.server().respondTo("/get/last_matches/", "\"userID\":12", 200,
                                   R"([[],[{"1i":12,"1":"Vela","2":"Mira","w":12,"t1":[1],"t2":[2],"s":5}],[]])");
  profile.lobby.server().respondTo("/get/last_matches/", "\"userID\":20", 200,
                                   R"([[],[{"1i":20,"1":"Oren","2":"Tess","w":20,"t1":[1],"t2":[2],"s":5}],[]])");
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Oren\"", 200, wire::compact(oren()));
  const auto quickNames = [&] {
    QStringList names;
    for (auto* row : profile.in<QWidget>("HistoryQuick", "RecentMatches")->findChildren<RecentMatchBase*>()) {
      if (row->parent() == nullptr) continue;
      for (const char* block : {"User1", "User2"}) {
        names << plain(row->findChild<QWidget*>(block)->findChild<QLabel*>("Username"));
      }
    }
    return names;
  };
  // The own profile, filled at the lobby's opening, has its history.
  QVERIFY(profile.until([&] { return quickNames() == QStringList{"Vela", "Mira"}; }));
  auto* field = profile.page()->findChild<QLineEdit*>("SearchUser");
  profile.search("Oren");
  // The look-up's reply has come when the field unlocks; Oren's record is shown on the next frame.
  QVERIFY(QTest::qWaitFor(
      [&] {
        if (!field->isReadOnly()) return true;
        profile.lobby.step();
        return false;
      },
      kWait));
  // Meanwhile the own profile is opened: its history request leaves on the frame that shows Oren.
  const int ownRequests = profile.posts("/get/last_matches/", "\"userID\":12");
  QTest::mouseClick(profile.lobby.find<QAbstractButton>(QStringLiteral("Userpic")), Qt::LeftButton);
  // A single step with two things pending, the click on the own profile and Oren's record. The
  // record is the one shown.
  profile.lobby.step();
  QCOMPARE(plain(profile.label("Username")), QStringLiteral("USERNAME: Oren"));
  // The own history's request, left or not, never fills Oren's lists: one request leaves per
  // frame, and no frame passes while its reply would come.
  QTest::qWait(500);
  QVERIFY2(!quickNames().contains("Vela"), qPrintable(quickNames().join(",")));
  QVERIFY(profile.until([&] { return quickNames() == QStringList{"Oren", "Tess"}; }));
  // Opening the own profile may add one request for its history, or none if it was overtaken, but
  // not more.
  QVERIFY(profile.posts("/get/last_matches/", "\"userID\":12") <= ownRequests + 1);
}

void ProfilePageTest::aLookUpReplyReachesOnlyItsLookUp() {
  Profile profile;
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Oren\"", 200, wire::compact(oren()));
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Tess\"", 200,
                                   wire::compact(merged(oren(), {{"id_user", 21}, {"name", "Tess"}})));
  profile.until([] { return true; });
  // A second search before the first is answered: one request leaves per frame, so the first
  // would be answered and shown first if its reply still counted.
  profile.search("Oren");
  profile.search("Tess");
  // Three steps with waits in between leave time for a request to go out and its reply to come
  // back, so a reply to the first search would have had its chance to show.
  profile.lobby.step();
  QTest::qWait(500);
  profile.lobby.step();
  QTest::qWait(500);
  profile.lobby.step();
  QVERIFY(profile.showsProfileOf("Tess"));
  // The replaced search is not merely ignored on return: its request never left.
  QCOMPARE(profile.posts("/get/user/", "\"username\":\"Oren\""), 0);
}

void ProfilePageTest::inviteIsOfferedForClanlessPlayers() {
  const wire::Json wolves = {{"id_clan", 5}, {"name", "Wolves"}, {"abbreviation", "WLF"}, {"hasImage", 0}, {"xp", 0}};
  // The invitation list holds 21, the id given to Tess below, so she alone counts as already
  // invited.
  const wire::Json permissions = {{"role_base", 3}, {"can_invite", 1}, {"invites", {{{"id_user", 21}}}}};
  // The clan and permission replies go to the constructor because the player's own clan is read
  // while the lobby opens.
  Profile profile(merged(vela(), {{"clan", 5}}),
                  {{"/get/clan/", wire::compact(wolves)}, {"/get/clan/user_permissions", wire::compact(permissions)}});
  // The permission arrives with a reply, and the searches below rely on it, so it is waited for
  // first.
  QVERIFY(profile.until([&] { return profile.lobby.services().loggedUser().current_user->getClanPermission("invite"); }));
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Oren\"", 200, wire::compact(oren()));
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Tess\"", 200,
                                   wire::compact(merged(oren(), {{"id_user", 21}, {"name", "Tess"}})));
  profile.lobby.server().respondTo("/get/user/", "\"username\":\"Ansel\"", 200,
                                   wire::compact(merged(oren(), {{"id_user", 22}, {"name", "Ansel"}, {"clan", 5}})));
  // The page reuses one button for all profiles, so this pointer stays good over the searches. Its
  // text and enabled state have to be set anew for each user, as the change from Tess to Oren
  // checks.
  auto* invite = profile.page()->findChild<QAbstractButton*>("Invite");

  // Tess has a pending invitation of the clan.
  profile.search("Tess");
  QVERIFY(profile.showsProfileOf("Tess"));
  QVERIFY(profile.shown("Invite"));
  QCOMPARE(invite->text(), QStringLiteral("INVITED"));
  QVERIFY(!invite->isEnabled());

  // Ansel has a clan: no invitation.
  profile.search("Ansel");
  QVERIFY(profile.showsProfileOf("Ansel"));
  QVERIFY(!profile.shown("Invite"));

  profile.search("Oren");
  QVERIFY(profile.showsProfileOf("Oren"));
  QCOMPARE(invite->text(), QStringLiteral("INVITE"));
  QVERIFY(invite->isEnabled());
  QTest::mouseClick(invite, Qt::LeftButton);
  // The button is marked and disabled by the press itself, before the request has left; the post
  // is waited for only afterwards.
  QCOMPARE(invite->text(), QStringLiteral("INVITED"));
  QVERIFY(!invite->isEnabled());
  QVERIFY(profile.until([&] { return profile.posts("/set/clan/invite/") == 1; }));
  // Here the clan's and the invited player's ids are sent as strings, as the sender's is.
  QCOMPARE(wire::Json::parse(profile.lastBody("/set/clan/invite/")),
           wire::Json::parse(R"({"userID":"12","clanID":"5","invitedID":"20","sk":"session-key"})"));
  // A second press is impossible.
  QTest::mouseClick(invite, Qt::LeftButton);
  profile.until([] { return true; });
  QCOMPARE(profile.posts("/set/clan/invite/"), 1);
}

// The slots run in the order they are declared in the class, inside a widget application that this
// macro sets up.
QTEST_MAIN(ProfilePageTest)
#include "ProfilePageTest.moc"
