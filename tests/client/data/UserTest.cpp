// The user record against a loopback server: what it takes as a user object, its getters,
// field codes, pictures, clan and permissions, refreshes, team saves and name look-ups.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "AccountServer.h"
#include "TestServices.h"
#include "data/characters/Characters.h"
#include "data/clans/Clans.h"
#include "data/missions/Missions.h"
#include "data/ranks/Ranks.h"
#include "data/titles/Titles.h"
#include "data/users/Users.h"
#include "singletons/FileManager.h"
#include "singletons/LoggedUser.h"
#include "wire/CompactJson.h"

namespace {

// Request bodies, the picture paths 5.png and 5.ogv and the temporary file name made from the MD5
// of "5" are written out further down and have to change with this id.
constexpr qint64 kId = 5;

// Sets the reply first, then asks for the user. The record comes back at once but is filled only
// when the reply arrives, so callers wait with a QTRY macro before reading it.
std::shared_ptr<User> fetched(AccountServer& server, Listener& listener, const std::string& reply) {
  server.respond("/get/user/", reply);
  return server->users().getUser(kId, &listener, &Listener::finished);
}

std::shared_ptr<User> fetched(AccountServer& server, Listener& listener, const wire::Json& reply) {
  return fetched(server, listener, reply.dump());
}

// Takes the object by value, so the caller's own stays unchanged and calls can be nested to alter
// several members.
wire::Json with(wire::Json object, const std::string& key, const wire::Json& value) {
  object[key] = value;
  return object;
}

wire::Json without(wire::Json object, const std::string& key) {
  object.erase(key);
  return object;
}

}  // namespace

// Two ways lead to a record: fetched() goes through the server, and getUserWithData() takes an
// object at hand. Both refuse an unfit object and both tell the listener, the second even before
// it returns when there is no clan or picture to load. Whatever needs the event loop is awaited
// with QTRY macros. Where nothing more should happen, a short qWait gives a stray signal or
// request time to show up.
class UserTest : public QObject {
  Q_OBJECT
 private slots:
  void fetchedUserIsValid();
  void badReplyLeavesRecordInvalid_data();
  void badReplyLeavesRecordInvalid();
  void gettersReadTheObject();
  void levelAndTitlesAreNumberOrText();
  void fieldCodes_data();
  void fieldCodes();
  void hostileFieldCodeStaysBounded_data();
  void hostileFieldCodeStaysBounded();
  void missionGoalProgress();
  void catalogNames();
  void stillPicture();
  void animatedPicture();
  void animatedPictureWithoutVideo_data();
  void animatedPictureWithoutVideo();
  void failedTempWriteGivesNoPath();
  void clanAndPermissions();
  void clanThatFailsIsNoClan();
  void badPermissionsGrantNothing();
  void refreshCopiesMembers_data();
  void refreshCopiesMembers();
  void badRefreshChangesNothing();
  void refreshReplacesTheClan();
  void charsAndMissions_data();
  void charsAndMissions();
  void teamSave_data();
  void teamSave();
  void nameLookupAnswersOnlyItsRequest();
};

void UserTest::fetchedUserIsValid() {
  AccountServer server;
  Listener listener;
  std::shared_ptr<User> user = fetched(server, listener, userObject(kId));
  QTRY_COMPARE(listener.loaded, 1);
  QVERIFY(user->valid_user());
  QCOMPARE(user->getID(), kId);
  QCOMPARE(user->getName(), "Mara Quill");
  QCOMPARE(user->getTeam(), "1|2|3");
  QCOMPARE(wire::parse(user->_json.toStdString()), userObject(kId));
  const std::vector<wire::Json> bodies = server.bodiesOf("/get/user/");
  QCOMPARE(bodies.size(), 1u);
  // The id goes out as text, and sk is null since nobody is logged in.
  QCOMPARE(bodies[0], (wire::Json{{"infoID", "5"}, {"sk", nullptr}}));
}

void UserTest::badReplyLeavesRecordInvalid_data() {
  QTest::addColumn<QString>("reply");
  const wire::Json good = userObject(kId);
  QTest::newRow("nothing") << QString();
  QTest::newRow("not JSON") << "<html>502</html>";
  QTest::newRow("an array") << "[1, 2]";
  // A JSON text whose content is {}: it parses, yet it is a string and not an object.
  QTest::newRow("the not-found text") << "\"{}\"";
  QTest::newRow("a number") << "42";
  // From here on the reply is an object with one member missing or of the wrong type. One such
  // member is enough to refuse the whole record.
  QTest::newRow("no id") << textOf(without(good, "id_user"));
  QTest::newRow("no name") << textOf(without(good, "name"));
  QTest::newRow("id not a number") << textOf(with(good, "id_user", "five"));
  QTest::newRow("name a number") << textOf(with(good, "name", 12));
  QTest::newRow("picture kind a text") << textOf(with(good, "hasImage", "two"));
  QTest::newRow("clan an object") << textOf(with(good, "clan", wire::Json::object()));
  QTest::newRow("unlocked a number") << textOf(with(good, "unlocked", 12));
  QTest::newRow("goals an object") << textOf(with(good, "mission_goals", wire::Json::object()));
  QTest::newRow("wins a fraction") << textOf(with(good, "win", 1.5));
}

void UserTest::badReplyLeavesRecordInvalid() {
  QFETCH(QString, reply);
  AccountServer server;
  Listener listener;
  std::shared_ptr<User> user = fetched(server, listener, reply.toStdString());
  QTRY_COMPARE(listener.loaded, 1);
  QVERIFY(!user->valid_user());
  QVERIFY(user->data.is_null());
  QCOMPARE(user->getName(), QString());

  // The same object at hand makes no valid record either.
  Listener atHand;
  // No waiting here: with an object at hand the listener is told during the call, even if the
  // object is refused.
  std::shared_ptr<User> made =
      server->users().getUserWithData(kId, &atHand, &Listener::finished, wire::parse(reply.toStdString()));
  QCOMPARE(atHand.loaded, 1);
  QVERIFY(!made->valid_user());
  // Gives a second signal from the fetched record time to arrive; its listener must stay at one
  // call.
  QTest::qWait(50);
  QCOMPARE(listener.loaded, 1);
}

void UserTest::gettersReadTheObject() {
  AccountServer server;
  Listener listener;
  auto made = [&](const wire::Json& object) {
    return server->users().getUserWithData(kId, &listener, &Listener::finished, object);
  };
  const wire::Json good = userObject(kId);
  std::shared_ptr<User> user = made(good);
  QVERIFY(user->valid_user());
  QCOMPARE(listener.loaded, 1);  // no clan, no picture: before the record was returned
  // Wins, losses and the signed streak: 7 wins, 2 losses, streak 0.
  QCOMPARE(user->getRatio(), "7-2 (+0)");
  // 7 wins in 9 games, times 100: about 77.8.
  QCOMPARE(user->getWinPercentage(), 700.0 / 9.0);
  QCOMPARE(user->getLevel(), 2);
  QCOMPARE(user->getLadderRank(), "Unranked");
  QCOMPARE(user->getRegisterTime(), "03/07/2021 09:05:00");
  QCOMPARE(user->getStreak(), "0");
  QCOMPARE(user->getHighestStreak(), "4");
  QVERIFY(!user->getHideTeam());
  QCOMPARE(user->getUserpic(), server->users().default_userpic());
  QVERIFY(!user->getUserpicOgv());

  wire::Json losing = with(with(with(good, "win", 5), "lose", 9), "streak", -2);
  // An xp of 543 gives level 3, where the 400 of the unchanged object gives level 2.
  losing = with(with(with(losing, "ladder_rank", 3), "hideTeam", true), "xp", 543);
  user = made(without(losing, "register_time"));
  QCOMPARE(user->getRatio(), "5-9 (-2)");
  QCOMPARE(user->getLadderRank(), "#3");
  QVERIFY(user->getHideTeam());
  QCOMPARE(user->getLevel(), 3);
  QCOMPARE(user->getRegisterTime(), "Unknown");

  // No games at all must give 0 and not a division by zero.
  user = made(with(with(good, "win", 0), "lose", 0));
  QCOMPARE(user->getWinPercentage(), 0.0);
  // Without permissions (and without a clan) nothing is granted.
  QCOMPARE(user->getClanRoleBase(), 0);
  QCOMPARE(user->getUserClanInvites(), wire::Json::array());
  QVERIFY(!user->getClanPermission("manage"));
}

// The level and the titles keep their number apart from the text shown for an absent one.
void UserTest::levelAndTitlesAreNumberOrText() {
  AccountServer server;
  Listener listener;
  std::shared_ptr<User> user = server->users().getUserWithData(kId, &listener, &Listener::finished, userObject(kId));
  QCOMPARE(user->getUserLevel(), std::optional<qint64>(12));
  QCOMPARE(user->getUserLevelText(), "12");
  QCOMPARE(user->getUserTitles(), std::optional<QString>("0|2"));
  QCOMPARE(user->getUserTitlesText(), "0|2");

  user = server->users().getUserWithData(kId, &listener, &Listener::finished,
                                         without(without(userObject(kId), "user_level"), "user_titles"));
  QCOMPARE(user->getUserLevel(), std::nullopt);
  QCOMPARE(user->getUserLevelText(), "User");
  QCOMPARE(user->getUserTitles(), std::nullopt);
  QCOMPARE(user->getUserTitlesText(), "User");

  // A single title may come as a number; it is read as the text "2".
  user = server->users().getUserWithData(kId, &listener, &Listener::finished, with(userObject(kId), "user_titles", 2));
  QCOMPARE(user->getUserTitles(), std::optional<QString>("2"));
}

// The rows pin down the format. A symbol stands for six ids, highest bit first, and a number
// before it repeats it. The symbol b sets the last of its six, id 6, and G the first, id 1. In 3a_
// three empty a symbols take ids 1 to 18 and _ fills 19 to 24. Ids start at 1, so 0, the empty
// team slot, is not in the set.
void UserTest::fieldCodes_data() {
  QTest::addColumn<QString>("unlocked");
  QTest::addColumn<qint64>("id");
  QTest::addColumn<bool>("inSet");
  QTest::newRow("b: id 6") << "b" << qint64(6) << true;
  QTest::newRow("b: id 5") << "b" << qint64(5) << false;
  QTest::newRow("b: empty team slot") << "b" << qint64(0) << false;
  QTest::newRow("first bit set: empty team slot") << "G" << qint64(0) << false;
  QTest::newRow("G: id 1") << "G" << qint64(1) << true;
  QTest::newRow("negative id") << "_" << qint64(-1) << false;
  QTest::newRow("beyond the end") << "b" << qint64(2000) << false;
  QTest::newRow("3a_: id 18") << "3a_" << qint64(18) << false;
  QTest::newRow("3a_: id 19") << "3a_" << qint64(19) << true;
  QTest::newRow("3a_: id 24") << "3a_" << qint64(24) << true;
  QTest::newRow("3a_: id 25") << "3a_" << qint64(25) << false;
  QTest::newRow("empty code") << "" << qint64(1) << false;
}

void UserTest::fieldCodes() {
  QFETCH(QString, unlocked);
  QFETCH(qint64, id);
  QFETCH(bool, inSet);
  // Runs are bounded by the catalogs, so these hold 30 characters and 30 missions.
  TestServices services;
  // The hashes are dummies: what counts is that each catalog gets 30 entries, enough for the 24
  // ids that 3a_ covers.
  const wire::Json hashes(std::vector<std::string>(30, "0"));
  services->characters().loadCharacters(hashes);
  services->missions().loadMissions(hashes);
  Listener listener;
  wire::Json object = with(userObject(kId), "unlocked", unlocked.toStdString());
  // Unlocked characters and finished missions share one code format, so the same text feeds both
  // members.
  object["missions"] = unlocked.toStdString();
  std::shared_ptr<User> user = services->users().getUserWithData(kId, &listener, &Listener::finished, object);
  QCOMPARE(user->isCharUnlocked(id), inSet);
  QCOMPARE(user->isMissionComplete(id), inSet);
}

void UserTest::hostileFieldCodeStaysBounded_data() {
  QTest::addColumn<QString>("code");
  // The count has more digits than a 64-bit integer can hold.
  QTest::newRow("absurd run length") << "999999999999999999999a";
  // Each run alone would ask for 99999999 symbols, and there are 500 of them.
  QTest::newRow("many long runs") << QString("99999999_").repeated(500);
  QTest::newRow("symbols outside the table") << "~^()[]{}\u00e9\u20ac";
  QTest::newRow("digits only") << "12345";
}

void UserTest::hostileFieldCodeStaysBounded() {
  QFETCH(QString, code);
  AccountServer server;
  Listener listener;
  std::shared_ptr<User> user = server->users().getUserWithData(kId, &listener, &Listener::finished,
                                                               with(userObject(kId), "unlocked", code.toStdString()));
  // No catalog is loaded, so nothing may grow past the padded length.
  QVERIFY(user->parseFieldCode(code).size() <= 1026);
  // Id 5000 lies past the end of the list and must read as not unlocked.
  QVERIFY(!user->isCharUnlocked(5000));
  // Even a single symbol is padded out to 1026 entries, the bound checked above.
  QCOMPARE(user->parseFieldCode("b").size(), 1026);
}

void UserTest::missionGoalProgress() {
  AccountServer server;
  Listener listener;
  // The 7 is no object and is skipped, 9 has its id as text, and 4 lacks an amount. An entry
  // without an amount counts as present with progress 0. A missing entry returns 0 as well, so
  // only hasMissionGoalProgress tells the two apart.
  wire::Json goals = wire::Json::array({7, {{"id_mission_goal", "9"}, {"amount", 3}}, {{"id_mission_goal", 4}}});
  std::shared_ptr<User> user = server->users().getUserWithData(kId, &listener, &Listener::finished, userObject(kId));
  QVERIFY(user->hasMissionGoalProgress(4));
  QCOMPARE(user->getMissionGoalProgress(4), 2);
  QVERIFY(!user->hasMissionGoalProgress(5));
  QCOMPARE(user->getMissionGoalProgress(5), 0);

  user = server->users().getUserWithData(kId, &listener, &Listener::finished, with(userObject(kId), "mission_goals", goals));
  QVERIFY(user->hasMissionGoalProgress(9));
  QCOMPARE(user->getMissionGoalProgress(9), 3);
  QVERIFY(user->hasMissionGoalProgress(4));
  QCOMPARE(user->getMissionGoalProgress(4), 0);
}

void UserTest::catalogNames() {
  TestServices services;
  const wire::Json names = {{"en", "Newcomer"}, {"pt", "Novato"}};
  // Title ids start at 0, and title 0 doubles as the fallback below. Title 1 has no pt name.
  loadCached(*services, services->titles(), wire::RecordKind::Title,
             {{{"id_title", 0}, {"names", names}}, {{"id_title", 1}, {"names", {{"en", "Lamplighter"}}}}},
             &Titles::loadTitles);
  loadCached(*services, services->ranks(), wire::RecordKind::Rank, {rankRecord(1), rankRecord(2)}, &Ranks::loadRanks);
  Listener listener;
  auto made = [&](const wire::Json& object) {
    return services->users().getUserWithData(kId, &listener, &Listener::finished, object);
  };
  std::shared_ptr<User> user = made(with(with(userObject(kId), "user_title", 1), "rank", 2));
  QCOMPARE(user->getUserTitleName(), "Lamplighter");
  QCOMPARE(user->getRankName("pt"), "Posto 2");
  // An absent or unknown title is title 0; an unknown rank has no name.
  user = made(with(without(userObject(kId), "user_title"), "rank", 9));
  QCOMPARE(user->getUserTitleName("pt"), "Novato");
  QCOMPARE(user->getRankName(), QString());
  // Only titles 0 and 1 are loaded, so 40 is unknown.
  user = made(with(userObject(kId), "user_title", 40));
  QCOMPARE(user->getUserTitle(), services->titles().getTitle(0));
}

void UserTest::stillPicture() {
  AccountServer server;
  Listener listener;
  server.respond("/get/user/pics/5.png", pngBytes(Qt::red));
  // With hasImage 1 the downloaded png replaces the default picture, and no video path is set.
  std::shared_ptr<User> user = fetched(server, listener, with(userObject(kId), "hasImage", 1));
  QTRY_COMPARE(listener.loaded, 1);
  QCOMPARE(user->getUserpic().pixelColor(0, 0), QColor(Qt::red));
  QVERIFY(!user->getUserpicOgv());
}

void UserTest::animatedPicture() {
  AccountServer server;
  Listener listener;
  server.respond("/get/user/pics/5.png", pngBytes(Qt::blue));
  server.respond("/get/user/pics/5.ogv", std::string("OggS video bytes"));
  // With hasImage 2 a video is wanted besides the png. Both downloads need the event loop, so
  // signals connected after this call still catch everything.
  std::shared_ptr<User> user = server->users().getUserWithData(kId, &listener, &Listener::finished,
                                                               with(userObject(kId), "hasImage", 2));
  QStringList order;
  connect(user.get(), &User::finished_loading, this, [&] { order << "loaded"; });
  connect(user.get(), &User::finished_loading_ogv, this, [&] { order << "video"; });
  // The loaded signal comes before the video's own signal, so a slot on the first must not expect
  // a video path yet.
  QTRY_COMPARE(order, QStringList({"loaded", "video"}));
  const std::optional<QString> video = user->getUserpicOgv();
  QVERIFY(video);
  QCOMPARE(QFileInfo(*video).fileName(), "e4da3b7fbbce2345d7772b0674a318d5");  // the MD5 hex of the user id "5"
  QFile file(*video);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("OggS video bytes"));
}

void UserTest::animatedPictureWithoutVideo_data() {
  QTest::addColumn<bool>("blockTempFile");
  QTest::newRow("video download fails") << false;
  QTest::newRow("temporary file cannot be written") << true;
}

// Losing the video must not hold up the record: the listener is still told, and the path stays
// empty.
void UserTest::animatedPictureWithoutVideo() {
  QFETCH(bool, blockTempFile);
  AccountServer server;
  Listener listener;
  server.respond("/get/user/pics/5.png", pngBytes(Qt::blue));
  if (blockTempFile) {
    server.respond("/get/user/pics/5.ogv", std::string("OggS video bytes"));
    // a directory where the file of user 5 goes
    QVERIFY(QDir().mkpath(server.dataDir() + "/tempo/e4da3b7fbbce2345d7772b0674a318d5/inside"));
  } else {
    server.respond("/get/user/pics/5.ogv", std::string("gone"), 404);
  }
  std::shared_ptr<User> user = server->users().getUserWithData(kId, &listener, &Listener::finished,
                                                               with(userObject(kId), "hasImage", 2));
  QSignalSpy video(user.get(), &User::finished_loading_ogv);
  QTRY_COMPARE(listener.loaded, 1);
  QVERIFY(!user->getUserpicOgv());
  QCOMPARE(video.size(), 0);
}

void UserTest::failedTempWriteGivesNoPath() {
  AccountServer server;
  const FileManager& files = server->fileManager();
  // The file is named by the MD5 hex of its id. The path for id 7 is free, so this write succeeds.
  const std::optional<QString> written = files.saveTempFile("7", "bytes");
  QVERIFY(written);
  QVERIFY(QFile::exists(*written));
  // A directory where the file of id 8 (the MD5 hex of "8") goes.
  QVERIFY(QDir().mkpath(server.dataDir() + "/tempo/c9f0f895fb98ab9159f51fd0297e236d/inside"));
  // A failed write has to show as an empty optional; a path here would send callers to a
  // directory.
  QCOMPARE(files.saveTempFile("8", "bytes"), std::nullopt);
}

// Loading runs in steps: the user, then the clan it names, then the user's permissions in that
// clan. The listener is told once the clan is there, so the permissions may still be on their way
// and are awaited separately.
void UserTest::clanAndPermissions() {
  AccountServer server;
  Listener listener;
  server.respond("/get/clan/", clanObject(7));
  // Flags come as numbers or booleans: 1 and true grant, 0 does not.
  server.respond("get/clan/user_permissions",
                 std::string(R"({"role_base": 5, "can_disband": 1, "can_manage": true, "can_xp": 0,
                            "invites": [{"id_user": 9}]})"));
  std::shared_ptr<User> user = fetched(server, listener, with(userObject(kId), "clan", 7));
  QTRY_COMPARE(listener.loaded, 1);
  QVERIFY(user->getClan() != nullptr);
  QCOMPARE(user->getClan()->getName(), "Wolves");
  QVERIFY(!user->updating_clan());
  QTRY_COMPARE(user->getClanRoleBase(), 5);
  QVERIFY(user->getClanPermission("disband"));
  QVERIFY(user->getClanPermission("manage"));
  QVERIFY(!user->getClanPermission("xp"));
  // There is no can_invite member, and neither the list named invites nor the number role_base
  // counts as a permission.
  QVERIFY(!user->getClanPermission("invite"));
  QVERIFY(!user->getClanPermission("role_base"));
  QCOMPARE(user->getUserClanInvites().size(), 1u);
  QCOMPARE(server.bodiesOf("get/clan/user_permissions")[0],
           (wire::Json{{"userID", "5"}, {"clanID", "7"}, {"sk", nullptr}}));
  QCOMPARE(server.bodiesOf("/get/clan/")[0], (wire::Json{{"infoID", "7"}}));
}

// A reply of F ends the clan load: the user stays valid, has no clan, and loading is still
// reported as finished.
void UserTest::clanThatFailsIsNoClan() {
  AccountServer server;
  Listener listener;
  server.respond("/get/clan/", std::string("F"));
  std::shared_ptr<User> user = fetched(server, listener, with(userObject(kId), "clan", 7));
  QTRY_COMPARE(listener.loaded, 1);
  QVERIFY(user->valid_user());
  QVERIFY(user->getClan() == nullptr);
  QVERIFY(!user->getClanPermission("manage"));
  // Permissions are asked for only once a clan is there, so no request may turn up later.
  QTest::qWait(50);
  QCOMPARE(server.requestsOn("get/clan/user_permissions"), 0);
}

void UserTest::badPermissionsGrantNothing() {
  AccountServer server;
  Listener listener;
  server.respond("/get/clan/", clanObject(7));
  server.respond("get/clan/user_permissions", std::string("[true, true]"));
  std::shared_ptr<User> user = fetched(server, listener, with(userObject(kId), "clan", 7));
  QTRY_COMPARE(server.requestsOn("get/clan/user_permissions"), 1);
  // The request count rises when the server is asked, before the client has handled the answer, so
  // a little more time is needed.
  QTest::qWait(50);
  // An array is not accepted as permissions; the member stays null and the getters give their
  // empty defaults.
  QVERIFY(user->clan_role_permissions().is_null());
  QVERIFY(!user->getClanPermission("manage"));
  QCOMPARE(user->getClanRoleBase(), 0);
  QCOMPARE(user->getUserClanInvites(), wire::Json::array());
}

void UserTest::refreshCopiesMembers_data() {
  QTest::addColumn<bool>("loggedIn");
  QTest::newRow("the logged-in player") << true;
  QTest::newRow("another player") << false;
}

// A refresh copies certain members and leaves others, such as the name. The unlocked characters
// are taken over only if this record is the logged-in player's, so only that row sees id 5 set by
// the code c.
void UserTest::refreshCopiesMembers() {
  QFETCH(bool, loggedIn);
  AccountServer server;
  Listener listener;
  std::shared_ptr<User> user = server->users().getUserWithData(kId, &listener, &Listener::finished, userObject(kId));
  if (loggedIn) server->loggedUser().current_user = user;
  wire::Json fresh = with(with(with(userObject(kId), "xp", 900), "unlocked", "c"), "name", "Renamed");
  fresh["hideTeam"] = true;
  server.respond("/get/user/", fresh);
  QSignalSpy updated(user.get(), &User::data_updated);
  user->_update_data();
  QTRY_COMPARE(updated.size(), 1);
  QCOMPARE(listener.loaded, 2);  // the pictures load again
  QCOMPARE(user->getXP(), 900);
  QVERIFY(user->getHideTeam());
  QCOMPARE(user->getName(), "Mara Quill");  // not a refreshed member
  QCOMPARE(user->isCharUnlocked(5), loggedIn);
  // A refresh sends the id as a number, unlike the first fetch, which sends it as text.
  QCOMPARE(server.bodiesOf("/get/user/")[0]["infoID"], wire::Json(kId));
  if (loggedIn) server->loggedUser().logout();
}

// One member of the wrong type refuses the whole refresh. data_updated still comes, so a page
// waiting for it is not left hanging, but the old values stay and the pictures do not load again.
void UserTest::badRefreshChangesNothing() {
  AccountServer server;
  Listener listener;
  std::shared_ptr<User> user = server->users().getUserWithData(kId, &listener, &Listener::finished, userObject(kId));
  server.respond("/get/user/", with(userObject(kId), "xp", "lots"));
  QSignalSpy updated(user.get(), &User::data_updated);
  user->_update_data();
  QTRY_COMPARE(updated.size(), 1);
  QCOMPARE(user->getXP(), 400);
  QCOMPARE(listener.loaded, 1);
}

void UserTest::refreshReplacesTheClan() {
  AccountServer server;
  Listener listener;
  server.respond("/get/clan/", clanObject(7));
  server.respond("get/clan/user_permissions", wire::Json{{"role_base", 5}, {"can_manage", 1}});
  std::shared_ptr<User> user = fetched(server, listener, with(userObject(kId), "clan", 7));
  // The first clan and its permissions are both in place before the replies are switched, so
  // nothing about clan 7 can arrive late.
  QTRY_VERIFY(user->getClanPermission("manage"));
  // Only the address is kept, to tell the new clan object from the old one; nothing reads through
  // it.
  const Clan* first = user->getClan().get();

  server.respond("/get/clan/", with(clanObject(8), "name", "Herons"));
  server.respond("/get/user/", with(userObject(kId), "clan", 8));
  user->_update_data();
  QTRY_VERIFY(user->getClan() != nullptr && user->getClan().get() != first);
  QCOMPARE(user->getClan()->getName(), "Herons");
  // Permissions belong to one clan, so the new clan needs a second request, which names clan 8.
  QTRY_COMPARE(server.requestsOn("get/clan/user_permissions"), 2);
  QCOMPARE(server.bodiesOf("get/clan/user_permissions")[1]["clanID"], "8");

  // Leaving the clan takes the clan and its permissions away.
  server.respond("/get/user/", with(userObject(kId), "clan", 0));
  QSignalSpy updated(user.get(), &User::data_updated);
  user->_update_data();
  QTRY_COMPARE(updated.size(), 1);
  QVERIFY(user->getClan() == nullptr);
  QVERIFY(user->clan_role_permissions().is_null());
  QVERIFY(!user->getClanPermission("manage"));
}

// The reply may leave out m and g, but a member of the wrong type discards it as a whole.
void UserTest::charsAndMissions_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<bool>("taken");
  QTest::newRow("all three") << R"({"c": "c", "m": "b", "g": []})" << true;
  QTest::newRow("only c") << R"({"c": "c"})" << true;
  QTest::newRow("nothing") << "" << false;
  QTest::newRow("not an object") << "[1]" << false;
  QTest::newRow("c a number") << R"({"c": 5})" << false;
  QTest::newRow("g a text") << R"({"g": "x"})" << false;
}

void UserTest::charsAndMissions() {
  QFETCH(QString, reply);
  QFETCH(bool, taken);
  AccountServer server;
  Listener listener;
  std::shared_ptr<User> user = server->users().getUserWithData(kId, &listener, &Listener::finished, userObject(kId));
  server->loggedUser().current_user = user;
  // Set by hand; the request below sends it as its sk.
  server->loggedUser().sk = "key";
  // The empty reply goes with status 500 and so stands for a failed request.
  server.respond("/get/user/charsnmissions", reply.toStdString(), reply.isEmpty() ? 500 : 200);
  QSignalSpy changed(user.get(), &User::cnmupdated);
  user->_update_chars_missions();
  // The test waits for the request and not for the signal, since the refused rows send no signal.
  QTRY_COMPARE(server.requestsOn("/get/user/charsnmissions"), 1);
  QTest::qWait(50);
  QCOMPARE(changed.size(), taken ? 1 : 0);
  QCOMPARE(user->isCharUnlocked(5), taken);  // "c" sets id 5
  QCOMPARE(server.bodiesOf("/get/user/charsnmissions")[0], (wire::Json{{"userID", kId}, {"sk", "key"}}));
  server->loggedUser().logout();
}

void UserTest::teamSave_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("reply");
  QTest::addColumn<bool>("stored");
  QTest::newRow("stored") << 200 << "T" << true;
  QTest::newRow("refused") << 200 << "F" << false;
  QTest::newRow("empty reply") << 200 << "" << false;
}

// Only the reply T counts as stored, and it starts a refresh of the user record. team_updated is
// sent either way, so the caller has to look at team_updated_success.
void UserTest::teamSave() {
  QFETCH(int, status);
  QFETCH(QString, reply);
  QFETCH(bool, stored);
  AccountServer server;
  Listener listener;
  std::shared_ptr<User> user = server->users().getUserWithData(kId, &listener, &Listener::finished, userObject(kId));
  server.respond("set/team/", reply.toStdString(), status);
  server.respond("/get/user/", with(userObject(kId), "team", "4|5|6"));
  Listener caller;
  QSignalSpy saved(user.get(), &User::team_updated);
  user->setTeam("4|5|6", &caller, &Listener::finished);
  user->setTeam("4|5|6", &caller, &Listener::finished);  // connected once
  QTRY_COMPARE(saved.size(), 2);
  // Both calls name the same receiver and slot. With one connection per call, each of the two
  // signals would be delivered twice and the count would reach 4.
  QCOMPARE(caller.loaded, 2);
  QCOMPARE(user->team_updated_success(), stored);
  if (stored) QTRY_COMPARE(user->getTeam(), "4|5|6");
  QTest::qWait(50);
  QCOMPARE(server.requestsOn("/get/user/"), stored ? 2 : 0);
  QCOMPARE(server.bodiesOf("set/team/")[0], (wire::Json{{"userID", "5"}, {"team", "4|5|6"}, {"sk", nullptr}}));
}

// Two pages looking names up at once each get their own answer once; a page that asks twice
// gets both of its answers.
void UserTest::nameLookupAnswersOnlyItsRequest() {
  AccountServer server;
  server.respond("get/user/", userObject(kId));
  server.respond("get/clan/", std::string("\"{}\""));
  Listener first;
  Listener second;
  // All four look-ups are under way before any reply is handled, since the event loop does not run
  // until the QTRY below. A reply passed on to both listeners would show up as too many.
  server->users().getUserFromName("Mara Quill", &first, &Listener::replied);
  server->users().getUserFromName("Someone", &second, &Listener::replied);
  server->users().getUserFromName("Mara Quill", &first, &Listener::replied);
  server->clans().getClanFromName("Wolves", &second, &Listener::replied);
  QTRY_COMPARE(first.replies.size() + second.replies.size(), 4);
  // The total already fits; the pause lets duplicates come in.
  QTest::qWait(50);
  QCOMPARE(first.replies.size(), 2);
  QCOMPARE(second.replies.size(), 2);
  QCOMPARE(first.replies[0], textOf(userObject(kId)));
  // This listener asked for a user and a clan, and either answer may come first.
  QVERIFY(second.replies.contains("\"{}\""));
  const std::vector<wire::Json> bodies = server.bodiesOf("get/user/");
  QCOMPARE(bodies.size(), 3u);
  QCOMPARE(bodies[0], (wire::Json{{"username", "Mara Quill"}, {"sk", nullptr}}));
  // The clan look-up sends no sk, unlike the user look-up.
  QCOMPARE(server.bodiesOf("get/clan/")[0], (wire::Json{{"clanname", "Wolves"}}));
}

QTEST_MAIN(UserTest)
#include "UserTest.moc"
