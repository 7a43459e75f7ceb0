// Accounts against the real triad-server: registration, the log-in proof through the
// session, the user record with its clan and permissions, a team save, refused log-ins, and
// the privacy of another player's account.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

#include "TestServices.h"
#include "ServerProcess.h"
#include "data/clans/Clans.h"
#include "data/users/Users.h"
#include "platform/FrameClock.h"
#include "server/core/clans/Clans.h"
#include "server/store/SqliteStore.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "wire/CompactJson.h"
#include "wire/Proof.h"

namespace {

constexpr int kWait = 30000;  // ms; a bound on waiting, never a measure
const QString kPassword = QStringLiteral("tallow-42");

// The reply of one request.
class Reply : public QObject {
 public:
  QStringList texts;
  void arrived(const QString& text) { texts.append(text); }
};

// Counts callbacks instead of noting that one came, so a single listener can follow several
// requests: the second team save is awaited as a count of 2.
class Listener : public QObject {
 public:
  int loaded = 0;
  void finished() { ++loaded; }
};

}  // namespace

// Each test, and each row of refusedLogIns, runs between its own init() and cleanup() with a new
// server and empty directories. Names registered in one run are therefore free in the next.
class AccountsEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void logInWithClanAndSaveATeam();
  void refusedLogIns_data();
  void refusedLogIns();
  void anotherPlayersAccountStaysTheirs();

 private:
  bool startServer();
  bool startClient();
  // The reply text of a post, through the client's request layer.
  QString post(const QString& path, const wire::Json& body);
  // Registers and answers the new user's id (0 when refused).
  qint64 registerPlayer(const QString& name);
  wire::Json loginBody(const QString& name, const QString& password, long long time) const;
  void seedClan(qint64 leaderId);

  // Destruction runs from the last member to the first, so the client goes before the server it
  // talks to, and the server before its data directory.
  std::unique_ptr<QTemporaryDir> _serverData;
  std::unique_ptr<QTemporaryDir> _clientData;
  std::unique_ptr<ServerProcess> _server;
  std::unique_ptr<GlobalServices> _client;
};

void AccountsEndToEndTest::init() {
  _serverData = std::make_unique<QTemporaryDir>();
  _clientData = std::make_unique<QTemporaryDir>();
  QVERIFY(startServer());
  QVERIFY(startClient());
}

// Drops the client while its server is still running; the directories are replaced by the next
// init().
void AccountsEndToEndTest::cleanup() {
  _client.reset();
  _server.reset();
}

bool AccountsEndToEndTest::startServer() {
  // The data directory is not renewed here, so a restart within a test finds the accounts
  // registered before it.
  _server = std::make_unique<ServerProcess>();
  if (_server->start(TRIAD_SERVER_BINARY, TRIAD_CONTENT_PACK, _serverData->path())) return true;
  qWarning().noquote() << _server->error();
  return false;
}

bool AccountsEndToEndTest::startClient() {
  // Destroys the old services before the new ones are built; the assignment below would do it the
  // other way round.
  _client.reset();
  // Reads the base URL from the running server each time, so a client made after a restart follows
  // the new process.
  ClientSettings settings = TestServices::settingsFor(_server->baseUrl());
  _client = std::make_unique<GlobalServices>(settings, _clientData->path());
  _client->frameClock().start();
  return true;
}

QString AccountsEndToEndTest::post(const QString& path, const wire::Json& body) {
  // The receiver lives on the stack, which is enough for the normal case because the function
  // returns only once the text has arrived or the wait has run out.
  Reply reply;
  _client->requests().server_request(_client->server().baseUrl + path, body, &reply, &Reply::arrived);
  if (!QTest::qWaitFor([&] { return !reply.texts.isEmpty(); }, kWait)) return QStringLiteral("(no reply)");
  return reply.texts.first();
}

qint64 AccountsEndToEndTest::registerPlayer(const QString& name) {
  const long long now = std::time(nullptr);
  const std::string dateText = wire::proofDateText(_client->server().version.toStdString(), now);
  const QString reply = post("rgzst/", {{"username", name.toStdString()},
                                        {"phash", kPassword.toStdString()},
                                        {"scc", wire::proofDateDigest(dateText)},
                                        {"z", now}});
  if (!reply.contains('|')) qWarning().noquote() << "registration refused:" << reply;
  // Takes the number before the first "|". A refusal text or the timeout text does not convert and
  // gives 0, which callers test with "> 0".
  return reply.section('|', 0, 0).toLongLong();
}

// The time is a parameter so that a test can build a proof for another moment. It goes into both
// the proof and "z", so a body with an old time is still consistent in itself.
wire::Json AccountsEndToEndTest::loginBody(const QString& name, const QString& password, long long time) const {
  const std::string dateText = wire::proofDateText(_client->server().version.toStdString(), time);
  return {{"username", name.toStdString()},
          {"phash", wire::loginProof(wire::passwordDigest(password.toStdString()), dateText)},
          {"z", time}};
}

// The clan goes into the database while the server is stopped, as an operator would seed it.
void AccountsEndToEndTest::seedClan(qint64 leaderId) {
  // The client goes first, then the server, so that the store below is the only one using the
  // database file. Anything a test took from _client before this call is gone afterwards.
  _client.reset();
  _server.reset();
  {
    // The store lives in its own block and is closed before the server starts on the same file.
    server::store::SqliteStore store(server::store::databaseFile(_serverData->path().toStdString()));
    server::clans::Clans clans(store, server::systemUnixSeconds);
    QVERIFY(clans.create(leaderId, "Wolves", "WLV"));
  }
  QVERIFY(startServer());
  QVERIFY(startClient());
}

void AccountsEndToEndTest::logInWithClanAndSaveATeam() {
  const qint64 id = registerPlayer("Mara Quill");
  QVERIFY(id > 0);
  seedClan(id);

  // Taken only after seedClan(), which replaces the client and with it the session object.
  LoggedUser& session = _client->loggedUser();
  QSignalSpy accepted(&session, &LoggedUser::valid_login);
  QSignalSpy refused(&session, &LoggedUser::invalid_login);
  session.login(post("login/", loginBody("Mara Quill", kPassword, std::time(nullptr))));
  // Waiting for the sum of both signals ends the wait on either outcome. A refusal then fails at
  // the next line at once instead of using up the full 30 seconds.
  QTRY_COMPARE_WITH_TIMEOUT(accepted.size() + refused.size(), 1, kWait);
  QCOMPARE(accepted.size(), 1);

  std::shared_ptr<User> user = session.current_user;
  QVERIFY(user && user->valid_user());
  QCOMPARE(user->getID(), id);
  QCOMPARE(user->getName(), "Mara Quill");
  QVERIFY(user->data.contains("unlocked"));  // the owner sees private members
  QVERIFY(user->getClan() != nullptr);
  QCOMPARE(user->getClan()->getName(), "Wolves");
  QCOMPARE(user->getClan()->getAbbreviation(), "WLV");
  // Polled, because the role may arrive after valid_login; the permission checks below are read
  // once it is there.
  QTRY_COMPARE_WITH_TIMEOUT(user->getClanRoleBase(), 5, kWait);
  QVERIFY(user->getClanPermission("disband"));
  QVERIFY(user->getClanPermission("invite"));

  // A team of three characters the new player has unlocked.
  QStringList team;
  // Walks the ids upwards and stops at the third unlocked one, so the test does not depend on
  // which characters a new player starts with.
  for (qint64 character = 1; character <= 1026 && team.size() < 3; ++character) {
    if (user->isCharUnlocked(character)) team << QString::number(character);
  }
  QCOMPARE(team.size(), 3);
  // The ids were found in rising order, so reversing them, say 1, 2, 3 to "3|2|1", lets the later
  // comparison also show that the order of the team is kept.
  std::reverse(team.begin(), team.end());
  const QString saved = team.join('|');
  Listener lobby;
  // Two listeners keep two events apart: lobby hears the answer to the save, reloaded hears the
  // record being loaded again. The connection is made before the save so that the reload cannot be
  // missed.
  Listener reloaded;
  connect(user.get(), &User::finished_loading, &reloaded, &Listener::finished);
  user->setTeam(saved, &lobby, &Listener::finished);
  QTRY_COMPARE_WITH_TIMEOUT(lobby.loaded, 1, kWait);
  QVERIFY(user->team_updated_success());
  QTRY_COMPARE_WITH_TIMEOUT(reloaded.loaded, 1, kWait);  // the record was fetched again
  QCOMPARE(user->getTeam(), saved);
  QCOMPARE(user->getClan()->getName(), "Wolves");

  // A team of characters the player does not have is refused.
  user->reset_team_updated_success();
  user->setTeam("999|998|997", &lobby, &Listener::finished);
  QTRY_COMPARE_WITH_TIMEOUT(lobby.loaded, 2, kWait);
  QVERIFY(!user->team_updated_success());
  // A refused save must leave the earlier team in the client's record.
  QCOMPARE(user->getTeam(), saved);

  QSignalSpy updated(user.get(), &User::data_updated);
  session.update_user();
  QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, kWait);
  QCOMPARE(user->getXP(), user->data.value("xp", 0));
  // The clan must still be attached after the record was refreshed in place.
  QVERIFY(user->getClan() != nullptr);
}

// Qt Test calls this first and then runs refusedLogIns() once per row. The texts are compared in
// the test body, so a new row needs a matching branch there; without one it would send a valid
// log-in.
void AccountsEndToEndTest::refusedLogIns_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("wrong password") << "wrong password";
  QTest::newRow("replayed proof") << "replayed proof";
  QTest::newRow("stale time") << "stale time";
  QTest::newRow("unknown player") << "unknown player";
}

void AccountsEndToEndTest::refusedLogIns() {
  QFETCH(QString, kind);
  QVERIFY(registerPlayer("Mara Quill") > 0);
  const long long now = std::time(nullptr);
  // Starts from a log-in that would be accepted, and each row then spoils one thing. The stale one
  // is 3600 seconds old but has a proof that fits its own time, so only its age is wrong.
  wire::Json body = loginBody("Mara Quill", kPassword, now);
  if (kind == "wrong password") body = loginBody("Mara Quill", "tallow-43", now);
  if (kind == "stale time") body = loginBody("Mara Quill", kPassword, now - 3600);
  if (kind == "unknown player") body = loginBody("Nobody Here", kPassword, now);
  // The first use must be accepted; the very same body is then sent again below, and that second
  // use is the one refused.
  if (kind == "replayed proof") QVERIFY(post("login/", body).contains('|'));

  LoggedUser& session = _client->loggedUser();
  QSignalSpy accepted(&session, &LoggedUser::valid_login);
  QSignalSpy refused(&session, &LoggedUser::invalid_login);
  session.login(post("login/", body));
  // Compared without waiting: the reply is already here, and login() has to signal the refusal
  // before it returns.
  QCOMPARE(refused.size(), 1);
  QCOMPARE(accepted.size(), 0);
  // A refused log-in must leave neither a user nor a session key behind.
  QVERIFY(session.current_user == nullptr);
  QVERIFY(!session.sk);
}

void AccountsEndToEndTest::anotherPlayersAccountStaysTheirs() {
  const qint64 other = registerPlayer("Osric Fen");
  QVERIFY(other > 0);
  QVERIFY(registerPlayer("Mara Quill") > 0);
  LoggedUser& session = _client->loggedUser();
  QSignalSpy accepted(&session, &LoggedUser::valid_login);
  session.login(post("login/", loginBody("Mara Quill", kPassword, std::time(nullptr))));
  QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, kWait);

  Listener page;
  // The user object is returned at once and filled later, so nothing is read from it until the
  // listener was called.
  std::shared_ptr<User> osric = _client->users().getUser(other, &page, &Listener::finished);
  QTRY_COMPARE_WITH_TIMEOUT(page.loaded, 1, kWait);
  QVERIFY(osric->valid_user());
  QCOMPARE(osric->getName(), "Osric Fen");
  for (const char* key : {"unlocked", "missions", "mission_goals", "user_titles"}) {
    QVERIFY2(!osric->data.contains(key), key);
  }
  // Kept for the end, where the server's record must still show this team after both attempts to
  // replace it.
  const QString team = osric->getTeam();

  // Mara's key does not save Osric's team.
  Listener lobby;
  osric->setTeam("1|2|3", &lobby, &Listener::finished);
  QTRY_COMPARE_WITH_TIMEOUT(lobby.loaded, 1, kWait);
  QVERIFY(!osric->team_updated_success());
  // Sends the same save again as a bare request, which shows the server's own answer and not just
  // the client's success flag.
  QCOMPARE(post("set/team/", {{"userID", std::to_string(other)}, {"team", "1|2|3"}, {"sk", session.skValue()}}),
           "F");
  // Nor reads his characters and missions.
  QCOMPARE(post("/get/user/charsnmissions", {{"userID", other}, {"sk", session.skValue()}}), "F");

  // Looked up by name, the same private members stay out.
  const wire::Json byName =
      wire::parse(post("get/user/", {{"username", "Osric Fen"}, {"sk", session.skValue()}}).toStdString());
  // A refused look-up would lack "unlocked" as well, so the reply must first prove to be a record.
  QVERIFY(byName.is_object());
  QVERIFY(!byName.contains("unlocked"));
  QCOMPARE(QString::fromStdString(byName.value("team", std::string())), team);
}

// Supplies main() with an application object. The moc include has to follow the class, because its
// Q_OBJECT is in this source file.
QTEST_MAIN(AccountsEndToEndTest)
#include "AccountsEndToEndTest.moc"
