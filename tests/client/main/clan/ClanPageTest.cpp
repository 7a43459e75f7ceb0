// The clan page: its views and role blocks, the profile texts, the look-up, the numbered
// loads, leaving and disbanding, the bio and its links, and replies that are no use.
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ClanFixture.h"
#include "data/clans/Clan.h"
#include "data/clans/Clans.h"
#include "data/users/User.h"
#include "ingame/main/clan/ClanProfilePage.h"
#include "ingame/main/clan/RoleBase.h"
#include "singletons/LoggedUser.h"
#include "wire/CompactJson.h"

namespace {

// Titles come in the order of the child widgets, which the check of the sorting relies on.
QStringList blockTitles(const ClanFixture& clan) {
  QStringList titles;
  for (const RoleBase* block : clan.find<QWidget>("RoleList")->findChildren<RoleBase*>()) {
    titles << block->findChild<QLabel*>("Title")->text();
  }
  return titles;
}

// Names are returned as the buttons show them, with the leading space. The list is empty when no
// block has the title, and blocks with equal titles would be joined.
QStringList blockMembers(const ClanFixture& clan, const QString& title) {
  QStringList names;
  for (const RoleBase* block : clan.find<QWidget>("RoleList")->findChildren<RoleBase*>()) {
    if (block->findChild<QLabel*>("Title")->text() != title) continue;
    for (const QPushButton* name : block->findChildren<QPushButton*>("Name")) names << name->text();
  }
  return names;
}

// Reads the label's HTML as a user would see it: tags vanish and entities are decoded. An escaped
// &lt;b&gt; comes back as a literal <b>, while a real bold tag leaves no trace.
QString plain(const QLabel* label) {
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

// Takes the links the page hands to the system browser.
class Browser : public QObject {
  Q_OBJECT
 public:
  // Addresses in the order they were opened; the list stays empty when the page refuses a link.
  QList<QUrl> opened;
 public slots:
  // Has to be a slot, because QDesktopServices calls the handler by its method name.
  void open(const QUrl& url) { opened << url; }
};

}  // namespace

// Most tests follow one path: set replies on the fixture, open the page, look a clan up by name,
// then read the widgets by object name and the recorded request bodies. Replies are set before the
// look-up because that is what fetches them.
class ClanPageTest : public QObject {
  Q_OBJECT
 private slots:
  void ownClanShowsTextsButtonsAndRoleBlocks();
  void winPercentageIsCutAfterTwoDecimals_data();
  void winPercentageIsCutAfterTwoDecimals();
  void anUnknownNameShowsNotFound();
  void unusableRepliesEndTheLoading_data();
  void unusableRepliesEndTheLoading();
  void aMembersReplyThatIsNoListShowsNoBlocks();
  void membersThatAreNoMembersAreLeftOut();
  void theLobbyOpensTheOwnClanOnce();
  void eachLoadTakesOnlyItsOwnReplies();
  void anotherClanShowsBackOnlyToAClanlessPlayer();
  void leavingChangesThePageOnlyWhenStored_data();
  void leavingChangesThePageOnlyWhenStored();
  void aLeaderLeavesThroughASuccessor_data();
  void aLeaderLeavesThroughASuccessor();
  void disbandAsksFirstAndSendsTheOwnClan();
  void theBioIsSavedTwoSecondsAfterTypingToTheOwnClan();
  void aFilledBioPostsNothing();
  void bioLinksOpenOnlyWebAddresses_data();
  void bioLinksOpenOnlyWebAddresses();
  void namesAndBiosShowAsWritten();
};

void ClanPageTest::ownClanShowsTextsButtonsAndRoleBlocks() {
  ClanFixture clan;
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  QCOMPARE(clan.visibleViews(), QStringList{"ClanProfile"});
  QCOMPARE(clan.visibleButtons(), (QStringList{"Manage", "Leave"}));
  // Opening the page and looking the clan up press the lobby's logo once between them.
  QCOMPARE(clan.lobby().logoPresses, 1);
  QCOMPARE(plain(clan.find<QLabel>("Name")), QStringLiteral("CLAN NAME: Wolves"));
  QCOMPARE(plain(clan.find<QLabel>("Abbreviation")), QStringLiteral("ABBREVIATION: WLV"));
  QCOMPARE(plain(clan.find<QLabel>("Created")), QStringLiteral("CREATED ON: 03/07/2021 09:05:00"));
  QCOMPARE(plain(clan.find<QLabel>("Ladder")), QStringLiteral("LADDER RANK: Unranked"));
  QCOMPARE(plain(clan.find<QLabel>("Losses")), QStringLiteral("LOSES: 0"));
  QCOMPARE(plain(clan.find<QLabel>("Experience")), QStringLiteral("EXPERIENCE POINTS: 0 XP"));
  QCOMPARE(plain(clan.find<QLabel>("Bio")), QStringLiteral("Wolves's Bio"));
  // The role blocks have labels named LevelLabel as well, so the search is limited to the clan's
  // own level line.
  QCOMPARE((clan.inside<QLabel>("ClanLevelLine", "LevelLabel")->text()), QStringLiteral("Lv. 1"));
  // Sorted by base role, highest first; roles without members get no block; a member with a
  // custom role is listed under it only.
  QCOMPARE(blockTitles(clan), (QStringList{"Clan Leader", "Captain", "Scout", "Trial"}));
  // Ivo Brand holds the custom role Scout, so he appears here and Member gets no block.
  QCOMPARE(blockMembers(clan, "Scout"), QStringList{" Ivo Brand"});
  QCOMPARE(blockMembers(clan, "Clan Leader"), QStringList{" Mara Quill"});
  // Index 2 is the third title compared above. That check returns on failure, so the index is in
  // range here.
  auto* scout = clan.find<QWidget>("RoleList")->findChildren<RoleBase*>()[2];
  QCOMPARE(scout->findChild<QLabel*>("BasedOn")->text(), QStringLiteral("based on Member"));
  // A member's joining time is shown to the minute, the clan's creation time to the second.
  QCOMPARE(scout->findChild<QLabel*>("Joined")->text(), QStringLiteral(" Joined: 03/07/2021 09:05"));
  QCOMPARE(scout->findChild<QLabel*>("Contribution")->text(), QStringLiteral(" Contribution: 120XP"));
  QCOMPARE(scout->findChild<QLabel*>("LevelLabel")->text(), QStringLiteral("Lv. 2"));
  // A member's button opens the profile.
  QSignalSpy profiles(&clan.page(), &ClanProfilePage::profileRequested);
  clan.press(scout->findChild<QPushButton*>("Name"));
  QCOMPARE(profiles.count(), 1);
  // The signal carries the bare name, without the space that the button's text starts with.
  QCOMPARE(profiles.front().front().toString(), QStringLiteral("Ivo Brand"));
}

// Digits after the second decimal are dropped, not rounded: 2 wins in 3 games are 66.666..., shown
// as 66.66 and not 66.67. A clan without games shows 100.00%, so the division by zero games needs
// its own case.
void ClanPageTest::winPercentageIsCutAfterTwoDecimals_data() {
  QTest::addColumn<int>("wins");
  QTest::addColumn<int>("losses");
  QTest::addColumn<QString>("shown");
  QTest::newRow("no games") << 0 << 0 << "WIN PERCENTAGES: 100.00%";
  // 23 of 125 games is exactly 18.4, so cutting a slightly low floating-point value could show
  // 18.39 instead.
  QTest::newRow("23-102") << 23 << 102 << "WIN PERCENTAGES: 18.40%";
  QTest::newRow("2-1") << 2 << 1 << "WIN PERCENTAGES: 66.66%";
  QTest::newRow("1-2") << 1 << 2 << "WIN PERCENTAGES: 33.33%";
  QTest::newRow("no wins") << 0 << 7 << "WIN PERCENTAGES: 0.00%";
}

void ClanPageTest::winPercentageIsCutAfterTwoDecimals() {
  QFETCH(int, wins);
  QFETCH(int, losses);
  QFETCH(QString, shown);
  ClanFixture clan;
  wire::Json ravens = ClanFixture::clan(ClanFixture::kOtherClan, "Ravens");
  // The figures are changed before serveClan, so the look-up of Ravens answers with them.
  ravens["win"] = wins;
  ravens["lose"] = losses;
  clan.serveClan(ravens);
  clan.open();
  QVERIFY(clan.lookUp("Ravens"));
  QCOMPARE(plain(clan.find<QLabel>("WinPercentage")), shown);
}

void ClanPageTest::anUnknownNameShowsNotFound() {
  ClanFixture clan;
  // The reply for an unknown name is a JSON string holding {}, not an empty object. The bare
  // object counts as unusable and leads to a message instead, as the table of the next test shows.
  clan.respondTo("get/clan/", "\"clanname\":\"Nobody\"", "\"{}\"");
  clan.open();
  QVERIFY(clan.lookUp("Nobody"));
  QCOMPARE(clan.visibleViews(), QStringList{"NotFound"});
  QVERIFY(clan.visibleButtons().isEmpty());
}

void ClanPageTest::unusableRepliesEndTheLoading_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("reply");
  QTest::newRow("look-up: a list") << "get/clan/" << "[1,2]";
  QTest::newRow("look-up: no JSON") << "get/clan/" << "<html>";
  QTest::newRow("look-up: empty object") << "get/clan/" << "{}";
  QTest::newRow("look-up: no connection") << "get/clan/" << "";
  // This one is a JSON object with the expected keys, but the id is a string and the name a list.
  QTest::newRow("look-up: no clan object") << "get/clan/" << R"({"id_clan":"x","name":[]})";
  QTest::newRow("roles: no JSON") << "get/clan/roles/" << "oops";
  // Roles must come as a list, so a single role object is refused too.
  QTest::newRow("roles: an object") << "get/clan/roles/" << R"({"id_role_base":5})";
  QTest::newRow("roles: no connection") << "get/clan/roles/" << "";
}

void ClanPageTest::unusableRepliesEndTheLoading() {
  QFETCH(QString, path);
  QFETCH(QString, reply);
  ClanFixture clan;
  // The look-up reply is tied to a request naming Wolves; the roles reply answers the whole path.
  if (path == "get/clan/") {
    clan.respondTo(path, "\"clanname\":\"Wolves\"", reply.toStdString());
  } else {
    clan.respond(path, reply.toStdString());
  }
  clan.open();
  // A true result here means that the loading ended, not that a clan was found. The checks below
  // tell the outcome.
  QVERIFY(clan.lookUp("Wolves"));
  QVERIFY(clan.find<QLineEdit>("SearchClan")->isEnabled());
  QVERIFY(!clan.shown("Loading"));
  QVERIFY(clan.shown("Message"));
  QVERIFY(!plain(clan.find<QLabel>("Message")).isEmpty());
}

// Unlike an unusable roles reply, a bad members reply does not stop the clan from showing. The
// profile appears, just without role blocks.
void ClanPageTest::aMembersReplyThatIsNoListShowsNoBlocks() {
  ClanFixture clan;
  clan.respond("get/clan/members/", std::string(R"({"id_user":1})"));
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  QCOMPARE(clan.visibleViews(), QStringList{"ClanProfile"});
  QVERIFY(blockTitles(clan).isEmpty());
}

void ClanPageTest::membersThatAreNoMembersAreLeftOut() {
  ClanFixture clan;
  // Three entries are no objects, one has a text as its id, and Lena Dusk has a text as her custom
  // role. She is left out altogether and not listed under the base role she also names.
  wire::Json list = wire::Json::array({1, "x", nullptr, {{"id_user", "a"}, {"id_role", 2}},
                                       {{"id_user", 40}, {"name", "Lena Dusk"}, {"id_role", 3}, {"id_custom_role", "z"}}});
  // The fourth of the fixture's members is Tomo Reed, a valid entry, which shows that the bad ones
  // before him don't end the reading.
  list.push_back(ClanFixture::members()[3]);
  clan.respond("get/clan/members/", list);
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  QCOMPARE(blockTitles(clan), QStringList{"Trial"});
  QCOMPARE(blockMembers(clan, "Trial"), QStringList{" Tomo Reed"});
}

void ClanPageTest::theLobbyOpensTheOwnClanOnce() {
  ClanFixture clan;
  clan.open();
  // Opening the page does not ask for invites by itself.
  QCOMPARE(clan.requestsOn("get/clan/invites/"), 0);
  clan.page().openedByLobby();
  QVERIFY(clan.waitFor([&] { return clan.shown("ClanProfile"); }));
  QCOMPARE(plain(clan.find<QLabel>("Name")), QStringLiteral("CLAN NAME: Wolves"));
  // The second call must change nothing. A load asks for the roles once, so the count of one below
  // shows that no second load began.
  clan.page().openedByLobby();
  QTest::qWait(100);
  QCOMPARE(clan.requestsOn("get/clan/roles/"), 1);
  QCOMPARE(clan.visibleViews(), QStringList{"ClanProfile"});
}

// A load asks for the roles first and for the members once the roles have arrived. When a second
// load starts in between, the late replies of the first must be dropped.
void ClanPageTest::eachLoadTakesOnlyItsOwnReplies() {
  ClanFixture clan;
  wire::Json howlers = wire::Json::array({{{"id_role_base", 5}, {"role_name", "Howler"}}});
  wire::Json ravenRoles = wire::Json::array({{{"id_role_base", 5}, {"role_name", "Raven Lord"}}});
  wire::Json wolfMembers = wire::Json::array({{{"id_user", 50}, {"name", "Wolf"}, {"id_role", 5}, {"id_custom_role", nullptr}}});
  wire::Json ravenMembers = wire::Json::array({{{"id_user", 60}, {"name", "Raven"}, {"id_role", 5}, {"id_custom_role", nullptr}}});
  // Replies are chosen by the clanID in the request body, so each clan has roles and members of
  // its own and any mix-up shows in the titles and names.
  clan.respondTo("get/clan/roles/", "\"clanID\":5", wire::compact(howlers));
  clan.respondTo("get/clan/roles/", "\"clanID\":9", wire::compact(ravenRoles));
  clan.respondTo("get/clan/members/", "\"clanID\":5", wire::compact(wolfMembers));
  clan.respondTo("get/clan/members/", "\"clanID\":9", wire::compact(ravenMembers));
  clan.open();
  Listener listener;
  auto wolves = clan.services().clans().getClanWithData(5, &listener, &Listener::finished, ClanFixture::clan(5, "Wolves"));
  auto ravens = clan.services().clans().getClanWithData(9, &listener, &Listener::finished, ClanFixture::clan(9, "Ravens"));
  // Two loads before any reply: the first load's roles reply must not ask for the second clan's members.
  clan.page().loadClan(wolves);
  clan.page().loadClan(ravens);
  // The profile may show before the replies of both loads are in. Waiting for both roles requests
  // and then a little longer lets the outdated reply arrive before anything is compared.
  QVERIFY(clan.waitFor([&] { return clan.shown("ClanProfile"); }));
  QVERIFY(clan.waitForRequests("get/clan/roles/", 2));
  QTest::qWait(200);
  QCOMPARE(blockTitles(clan), QStringList{"Raven Lord"});
  QCOMPARE(blockMembers(clan, "Raven Lord"), QStringList{" Raven"});
  // Two roles requests, for clans 5 and 9, must lead to a single members request, for clan 9. The
  // count below is needed too, since this loop would also pass with no requests at all.
  for (const wire::Json& body : clan.bodiesOf("get/clan/members/")) QCOMPARE(body, (wire::Json{{"clanID", 9}}));
  QCOMPARE(clan.requestsOn("get/clan/members/"), 1);
}

void ClanPageTest::anotherClanShowsBackOnlyToAClanlessPlayer() {
  for (const bool inClan : {true, false}) {
    ClanFixture clan(inClan);
    clan.serveClan(ClanFixture::clan(ClanFixture::kOtherClan, "Ravens"));
    clan.open();
    QVERIFY(clan.lookUp("Ravens"));
    QCOMPARE(clan.visibleViews(), QStringList{"ClanProfile"});
    // A player with a clan gets no buttons on someone else's clan. Back is there for a player
    // without one, whose own page is the Clanless view.
    QCOMPARE(clan.visibleButtons(), inClan ? QStringList{} : QStringList{"Back"});
    if (!inClan) {
      clan.press("Back");
      QCOMPARE(clan.visibleViews(), QStringList{"Clanless"});
    }
  }
}

void ClanPageTest::leavingChangesThePageOnlyWhenStored_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<bool>("left");
  QTest::newRow("stored") << "OK" << true;
  QTest::newRow("refused") << "F" << false;
  QTest::newRow("no connection") << "" << false;
}

void ClanPageTest::leavingChangesThePageOnlyWhenStored() {
  QFETCH(QString, reply);
  QFETCH(bool, left);
  // With base 2 and no rights the page offers Leave but not Manage.
  ClanFixture clan(true, {2, false, false, false});
  clan.respond("set/clan/leave/", reply.toStdString());
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  QCOMPARE(clan.visibleButtons(), QStringList{"Leave"});
  clan.press("Leave");
  // The first press only asks; the request goes out with Confirm.
  QCOMPARE(clan.visibleViews(), QStringList{"ClanLeave"});
  QCOMPARE(plain(clan.find<QLabel>("LeaveClanName")), QStringLiteral("Clan Wolves?"));
  clan.press("Confirm");
  QVERIFY(clan.waitForRequests("set/clan/leave/", 1));
  const User* user = clan.services().loggedUser().current_user.get();
  // Waiting for either result lets the comparisons below report a wrong outcome, where a wait for
  // the expected one would just time out.
  QVERIFY(clan.waitFor([&] { return clan.shown("Clanless") || clan.shown("Message"); }));
  QCOMPARE(clan.bodiesOf("set/clan/leave/").front(),
           (wire::Json{{"userID", ClanFixture::kPlayer}, {"clanID", ClanFixture::kClan}, {"sk", "sk-21"}}));
  QCOMPARE(clan.visibleViews(), left ? QStringList{"Clanless"} : QStringList{"ClanLeave"});
  // Leaving has to clear the clan in two places, on the logged-in user and on the page. A refusal
  // must leave both set, or the page and the user's data would disagree.
  QCOMPARE(user->getClan() == nullptr, left);
  QCOMPARE(clan.page().current_clan_profile() == nullptr, left);
  // The record is refreshed whatever the reply.
  QVERIFY(clan.waitFor([&] { return clan.requestsOn("/get/user/") >= 1; }));
}

// What Leave shows to a leader depends on who is left. With other members a successor is chosen,
// whatever the rights. A leader who is alone gets the disband view, or without that right stays on
// the profile with a message.
void ClanPageTest::aLeaderLeavesThroughASuccessor_data() {
  QTest::addColumn<bool>("disband");
  QTest::addColumn<bool>("manage");
  QTest::addColumn<bool>("alone");
  QTest::addColumn<QString>("view");
  QTest::newRow("full rights") << true << true << false << "ClanLeaveLeader";
  QTest::newRow("no rights, members") << false << false << false << "ClanLeaveLeader";
  QTest::newRow("alone with disband") << true << true << true << "ClanDisband";
  QTest::newRow("alone without disband") << false << false << true << "ClanProfile";
}

void ClanPageTest::aLeaderLeavesThroughASuccessor() {
  QFETCH(bool, disband);
  QFETCH(bool, manage);
  QFETCH(bool, alone);
  QFETCH(QString, view);
  ClanFixture clan(true, {5, disband, manage, false});
  // The first of the fixture's members is the player, so this reply leaves nobody to hand the clan
  // to.
  if (alone) clan.respond("get/clan/members/", wire::Json::array({ClanFixture::members()[0]}));
  clan.respond("set/clan/leave_leader/", std::string("OK"));
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  clan.press("Leave");
  QCOMPARE(clan.visibleViews(), QStringList{view});
  if (view == "ClanProfile") QVERIFY(clan.shown("Message"));
  if (view != "ClanLeaveLeader") return;
  auto* successor = clan.find<QComboBox>("Successor");
  // The leader is not offered as their own successor, which leaves the three other members.
  QCOMPARE(successor->count(), 3);
  // Home selects the first entry whatever was selected before, so one step down is sure to reach
  // the second, Lena Dusk. Her id 40 is then expected as newLeaderID.
  QTest::keyClick(successor, Qt::Key_Home);
  QTest::keyClick(successor, Qt::Key_Down);
  QCOMPARE(successor->currentText(), QStringLiteral("Lena Dusk"));
  clan.press("ConfirmLeaveLeader");
  QVERIFY(clan.waitForRequests("set/clan/leave_leader/", 1));
  QCOMPARE(clan.bodiesOf("set/clan/leave_leader/").front(),
           (wire::Json{{"userID", 21}, {"clanID", 5}, {"newLeaderID", 40}, {"sk", "sk-21"}}));
  QVERIFY(clan.waitFor([&] { return clan.shown("Clanless"); }));
}

void ClanPageTest::disbandAsksFirstAndSendsTheOwnClan() {
  ClanFixture clan;
  clan.respond("set/clan/disband/", std::string("OK"));
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  clan.press("Manage");
  QCOMPARE(clan.visibleViews(), QStringList{"ClanManage"});
  QCOMPARE(clan.visibleButtons(), (QStringList{"Back", "Disband"}));
  clan.press("Disband");
  QCOMPARE(clan.visibleViews(), QStringList{"ClanDisband"});
  QCOMPARE(plain(clan.find<QLabel>("DisbandClanName")), QStringLiteral("disband Wolves?"));
  // Backing out leads to the profile and not to the manage view, which is why Manage has to be
  // pressed again below.
  clan.press("DisbandReturn");
  QCOMPARE(clan.visibleViews(), QStringList{"ClanProfile"});
  // The first round ended without a confirmation, so nothing may have been sent yet.
  QCOMPARE(clan.requestsOn("set/clan/disband/"), 0);
  clan.press("Manage");
  clan.press("Disband");
  clan.press("ConfirmDisband");
  QVERIFY(clan.waitFor([&] { return clan.shown("Clanless"); }));
  QCOMPARE(clan.bodiesOf("set/clan/disband/").front(), (wire::Json{{"userID", 21}, {"clanID", 5}, {"sk", "sk-21"}}));
}

void ClanPageTest::theBioIsSavedTwoSecondsAfterTypingToTheOwnClan() {
  ClanFixture clan;
  clan.respond("set/clan/update_bio", std::string("OK"));
  // Ravens has to be served from the start, since it is looked up while the save is still pending.
  clan.serveClan(ClanFixture::clan(ClanFixture::kOtherClan, "Ravens"));
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  clan.press("Manage");
  auto* bio = clan.find<QPlainTextEdit>("BioField");
  // With everything selected, the first key replaces the old bio.
  bio->selectAll();
  QTest::keyClicks(bio, "Howl");
  QTest::keyClick(bio, Qt::Key_Return);
  QTest::keyClicks(bio, "at");
  QTest::keyClick(bio, Qt::Key_Return);
  QTest::keyClicks(bio, "night");
  auto* timer = clan.page().findChild<QTimer*>("BioTimer");
  // The timer must be running now, as the save has to be pending when the other clan is looked up.
  QVERIFY(timer->isActive());
  QCOMPARE(timer->interval(), 2000);
  // Another clan shown before the save: the bio still goes to the clan it was written for.
  QVERIFY(clan.lookUp("Ravens"));
  QVERIFY(clan.waitForRequests("set/clan/update_bio", 1));
  // The body names clan 5 although clan 9 is on screen, and the two Return keys arrive as line
  // breaks in the text.
  QCOMPARE(clan.bodiesOf("set/clan/update_bio").front(),
           (wire::Json{{"userID", 21}, {"clanID", 5}, {"bio", "Howl\nat\nnight"}, {"sk", "sk-21"}}));
  QTest::qWait(100);
  // The OK for the Wolves bio must not write that text into the profile now shown.
  QCOMPARE(plain(clan.find<QLabel>("Bio")), QStringLiteral("Ravens's Bio"));
  // All the typing and both line breaks lead to one request, because each change restarts the
  // wait.
  QCOMPARE(clan.requestsOn("set/clan/update_bio"), 1);
}

// Setting the text of a QPlainTextEdit emits textChanged just as typing does, so filling the field
// from a reply must not count as an edit.
void ClanPageTest::aFilledBioPostsNothing() {
  ClanFixture clan;
  wire::Json wolves = ClanFixture::clan(ClanFixture::kClan, "Wolves");
  wolves["bio"] = "We hunt.";
  clan.serveClan(wolves);
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  QCOMPARE(clan.find<QPlainTextEdit>("BioField")->toPlainText(), QStringLiteral("We hunt."));
  // The timer is checked and not the requests, because a wrong save would not go out until two
  // seconds later.
  QVERIFY(!clan.page().findChild<QTimer*>("BioTimer")->isActive());
}

void ClanPageTest::bioLinksOpenOnlyWebAddresses_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<bool>("opens");
  QTest::newRow("https") << "https://wolves.example/den" << true;
  QTest::newRow("http") << "http://wolves.example" << true;
  QTest::newRow("ftp") << "ftp://wolves.example" << false;
  QTest::newRow("script") << "javascript:alert(1)" << false;
  QTest::newRow("file") << "file:///etc/passwd" << false;
  // The scheme is accepted, but without a host there is nothing to open.
  QTest::newRow("no host") << "https://" << false;
  QTest::newRow("a user name") << "Ivo Brand" << false;
}

void ClanPageTest::bioLinksOpenOnlyWebAddresses() {
  QFETCH(QString, link);
  QFETCH(bool, opens);
  ClanFixture clan;
  wire::Json wolves = ClanFixture::clan(ClanFixture::kClan, "Wolves");
  wolves["bio"] = "See [url=" + link.toStdString() + "]our den[/url].";
  clan.serveClan(wolves);
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  Browser browser;
  // All the schemes in the table are caught, the refused ones too, so a link that is wrongly let
  // through lands in the list and not in a program on the machine running the test.
  for (const char* scheme : {"http", "https", "ftp", "file", "javascript"}) {
    QDesktopServices::setUrlHandler(scheme, &browser, "open");
  }
  auto* bio = clan.find<QLabel>("Bio");
  // The tag disappears and its text stays in every row, also where the address is refused.
  QCOMPARE(plain(bio), QStringLiteral("See our den."));
  // Web addresses become links; the handler is asked about any link all the same.
  if (opens) QVERIFY(bio->text().contains("<a href="));
  // The signal is emitted directly, so a refused address reaches the page's handler even if the
  // label holds no link to click.
  emit bio->linkActivated(link);
  // URL handlers apply to the whole process, so they are taken back before the next row sets its
  // own.
  for (const char* scheme : {"http", "https", "ftp", "file", "javascript"}) QDesktopServices::unsetUrlHandler(scheme);
  QCOMPARE(browser.opened.size(), opens ? 1 : 0);
  if (opens) QCOMPARE(browser.opened.front(), QUrl(link));
}

// Names are plain text, so neither HTML nor square-bracket tags in them may take effect. plain()
// would drop a working <b> tag, so finding it in the result shows that it was escaped.
void ClanPageTest::namesAndBiosShowAsWritten() {
  ClanFixture clan;
  wire::Json odd = ClanFixture::clan(ClanFixture::kOtherClan, "<b>Odd</b> [i]x");
  odd["abbreviation"] = "[u]";
  // The bio does turn url tags into links, but a color tag has to stay as typed.
  odd["bio"] = "<img src=x> [color=red]red[/color]";
  clan.serveClan(odd);
  clan.open();
  QVERIFY(clan.lookUp("<b>Odd</b> [i]x"));
  QCOMPARE(plain(clan.find<QLabel>("Name")), QStringLiteral("CLAN NAME: <b>Odd</b> [i]x"));
  QCOMPARE(plain(clan.find<QLabel>("Abbreviation")), QStringLiteral("ABBREVIATION: [u]"));
  QCOMPARE(plain(clan.find<QLabel>("Bio")), QStringLiteral("<img src=x> [color=red]red[/color]"));
  // This looks at the label's raw HTML, where an escaped bracket reads &lt; and a live image tag
  // would still be visible.
  QVERIFY(!clan.find<QLabel>("Bio")->text().contains("<img"));
}

// The moc file included below also covers Browser, whose slot is called by name.
QTEST_MAIN(ClanPageTest)
#include "ClanPageTest.moc"
