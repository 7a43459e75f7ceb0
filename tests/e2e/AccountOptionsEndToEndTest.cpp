// The options' Account tab against the real triad-server: a password change made by typing
// into the tab ends the player's other session and the new password logs in; a reset puts
// the match record back to the start and keeps the name, password and clan.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

#include "PlayerInput.h"
#include "ServerProcess.h"
#include "TestServices.h"
#include "data/clans/Clan.h"
#include "data/users/User.h"
#include "ingame/Screens.h"
#include "platform/FrameClock.h"
#include "server/core/clans/Clans.h"
#include "server/store/SqliteStore.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "window/Menubar.h"
#include "window/options/Options.h"
#include "wire/Proof.h"

namespace {

constexpr int kWait = 30000;  // ms; a bound on waiting, never a measure
const QString kName = QStringLiteral("Mara Quill");
const QString kPassword = QStringLiteral("tallow-42");
const QString kNewPassword = QStringLiteral("candle-77");

// Receives the text of one request. The callback is handed over as a member pointer, so the class
// needs no Q_OBJECT of its own.
class Reply : public QObject {
 public:
  QStringList texts;
  void arrived(const QString& text) { texts.append(text); }
};

}  // namespace

// Qt Test calls init() before and cleanup() after each test slot, so each test has its own server
// on an empty data directory. That is why both tests can register the same player name.
class AccountOptionsEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void aPasswordChangeEndsTheOtherSession();
  void aResetStartsTheMatchRecordOver();

 private:
  bool startServer();
  void startClient();
  QString post(const QString& path, const wire::Json& body);
  QString registerPlayer();
  QString logIn(const QString& password, long long minutesAgo = 0);
  // Logs the client in with reply and opens the options' Account tab on the sub-page named.
  void openAccountTab(const QString& reply, const char* subPage);
  template <class T>
  T* find(const char* name) const {
    // findChild searches all descendants by object name. A missing node ends the program in
    // qFatal, so callers use the result without a null check; where a name is used more than once,
    // panel() picks by parent as well.
    T* found = _frame->findChild<T*>(QLatin1String(name));
    if (found == nullptr) qFatal("no node %s", name);
    return found;
  }
  QWidget* panel(const char* name) const;
  void press(const char* button) const { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }

  // Members are destroyed in reverse order: the window, the client, the server, and the
  // directories last. Keep this order when adding one, so that nothing outlives what it works on.
  std::unique_ptr<QTemporaryDir> _serverData;
  std::unique_ptr<QTemporaryDir> _clientData;
  std::unique_ptr<ServerProcess> _server;
  std::unique_ptr<GlobalServices> _client;
  std::unique_ptr<Menubar> _frame;
};

// The server has to run first, because the client's settings are built from its base URL. A failed
// QVERIFY here makes Qt Test skip the test itself.
void AccountOptionsEndToEndTest::init() {
  _serverData = std::make_unique<QTemporaryDir>();
  _clientData = std::make_unique<QTemporaryDir>();
  QVERIFY(startServer());
  startClient();
}

// The window goes before the client and the client before the server. The directories stay until
// the next init() replaces them.
void AccountOptionsEndToEndTest::cleanup() {
  _frame.reset();
  _client.reset();
  _server.reset();
}

// Starts on the directory already in _serverData, so a second call within a test serves the same
// database again. The reset test relies on this after writing to the store.
bool AccountOptionsEndToEndTest::startServer() {
  _server = std::make_unique<ServerProcess>();
  if (_server->start(TRIAD_SERVER_BINARY, TRIAD_CONTENT_PACK, _serverData->path())) return true;
  qWarning().noquote() << _server->error();
  return false;
}

void AccountOptionsEndToEndTest::startClient() {
  // Without these resets the new GlobalServices would be built while the old one was still alive,
  // since an assignment destroys the old object only after the new one exists.
  _frame.reset();
  _client.reset();
  _client = std::make_unique<GlobalServices>(TestServices::settingsFor(_server->baseUrl()), _clientData->path());
  _client->frameClock().start();
}

// Makes an asynchronous request look like a plain call: qWaitFor keeps the event loop running
// until the text arrives. The text given on a timeout has no "|" and no leading number, so
// callers' checks treat it like a refusal.
QString AccountOptionsEndToEndTest::post(const QString& path, const wire::Json& body) {
  Reply reply;
  _client->requests().server_request(_client->server().baseUrl + path, body, &reply, &Reply::arrived);
  if (!QTest::qWaitFor([&] { return !reply.texts.isEmpty(); }, kWait)) return QStringLiteral("(no reply)");
  return reply.texts.first();
}

// The registration's reply: the id, "|" and a session key.
QString AccountOptionsEndToEndTest::registerPlayer() {
  // One clock reading feeds both the digest and "z", so the two agree even when a minute ends in
  // between.
  const long long now = std::time(nullptr);
  const std::string dateText = wire::proofDateText(_client->server().version.toStdString(), now);
  const QString reply = post("rgzst/", {{"username", kName.toStdString()},
                                        {"phash", kPassword.toStdString()},
                                        {"scc", wire::proofDateDigest(dateText)},
                                        {"z", now}});
  return reply;
}

// A proof is taken once for its minute of the day: log-ins of one password in one test are
// given times in different minutes of the proof window.
QString AccountOptionsEndToEndTest::logIn(const QString& password, long long minutesAgo) {
  // The proof and "z" use the same shifted time: minutesAgo = 2 gives a proof for 120 seconds
  // before now.
  const long long at = std::time(nullptr) - 60 * minutesAgo;
  const std::string dateText = wire::proofDateText(_client->server().version.toStdString(), at);
  return post("login/", {{"username", kName.toStdString()},
                         {"phash", wire::loginProof(wire::passwordDigest(password.toStdString()), dateText)},
                         {"z", at}});
}

// Takes a reply with the id and key, from a registration or a log-in, and leaves the window open
// on the wanted sub-page. find() and press() work only after this, as the window is made here.
void AccountOptionsEndToEndTest::openAccountTab(const QString& reply, const char* subPage) {
  LoggedUser& session = _client->loggedUser();
  // The spy must exist before login(), because it counts only signals sent after it was made.
  QSignalSpy accepted(&session, &LoggedUser::valid_login);
  session.login(reply);
  QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, kWait);

  _frame = std::make_unique<Menubar>(gameScreens());
  _frame->show();
  QVERIFY(QTest::qWaitForWindowExposed(_frame.get()));
  Options& options = *_frame->get_options();
  options.ready();
  options.set_can_open(true);
  _frame->setAccountOptionsEnabled(true);
  _frame->_on_MenuButton_pressed();
  auto* tabs = options.findChild<QTabWidget*>(QStringLiteral("TabContainer"));
  // Clicks the middle of the third tab as a player would; the index check after it catches a
  // change in the order of the tabs.
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
  QCOMPARE(tabs->currentIndex(), 2);
  press(subPage);
}

// Goes by name and parent, since other widgets in the window may carry the same name; the one
// wanted sits directly under "Menus". As in find(), a miss ends the program.
QWidget* AccountOptionsEndToEndTest::panel(const char* name) const {
  for (QWidget* candidate : _frame->findChildren<QWidget*>(QLatin1String(name))) {
    if (candidate->parentWidget()->objectName() == QLatin1String("Menus")) return candidate;
  }
  qFatal("no panel %s", name);
}

void AccountOptionsEndToEndTest::aPasswordChangeEndsTheOtherSession() {
  const QString registered = registerPlayer();
  // The part before the first "|" is the id: "57|abc" gives 57. A refusal without a leading number
  // converts to 0 and fails the next check.
  const qint64 id = registered.section('|', 0, 0).toLongLong();
  QVERIFY(id > 0);
  // The other session, logged in with a proof of two minutes ago: the change's proof is now's.
  const QString elsewhere = logIn(kPassword, 2).section('|', 1, 1);
  // A refused log-in has no "|", so its second section is empty and the test stops here.
  QVERIFY(!elsewhere.isEmpty());
  openAccountTab(registered, "OptionsAccountPassword");

  // A wrong old password is refused with the server's text.
  typeInto(find<QLineEdit>("OldPass"), QStringLiteral("not-it"));
  typeInto(find<QLineEdit>("Password"), kNewPassword);
  typeInto(find<QLineEdit>("Confirm"), kNewPassword);
  press("UpdatePassword");
  auto* info = find<QLabel>("PasswordInfo");
  QTRY_VERIFY_WITH_TIMEOUT(info->isVisible(), kWait);
  QVERIFY2(info->text().contains(QStringLiteral("WRONG OLD PASSWORD")), qPrintable(info->text()));

  // Only the old password is typed again: the test counts on the refusal leaving the other two
  // fields filled.
  typeInto(find<QLineEdit>("OldPass"), kPassword);
  press("UpdatePassword");
  QWidget* notice = panel("PasswordChanged");
  QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), kWait);
  press("PasswordUpdatedOK");
  QVERIFY(notice->isHidden());

  // Read after the change, so this is the key the client holds now, whether or not the change gave
  // it a new one.
  const std::string own = _client->loggedUser().sk->toStdString();
  // The other session's key no longer reads the record, while the client's own key still does.
  QCOMPARE(post("/get/user/", {{"infoID", id}, {"sk", elsewhere.toStdString()}}), QStringLiteral("F"));
  QVERIFY(post("/get/user/", {{"infoID", id}, {"sk", own}}).contains(kName));
  // The earlier log-in with this password used a proof of two minutes ago, so this refusal comes
  // from the password and not from a proof used twice. The log-in after it may share the minute,
  // as another password makes another proof.
  QVERIFY(!logIn(kPassword).contains('|'));
  QCOMPARE(logIn(kNewPassword).section('|', 0, 0).toLongLong(), id);
}

void AccountOptionsEndToEndTest::aResetStartsTheMatchRecordOver() {
  const qint64 id = registerPlayer().section('|', 0, 0).toLongLong();
  QVERIFY(id > 0);
  // A record worth resetting goes into the database while the server is stopped.
  _client.reset();
  _server.reset();
  {
    // The inner block closes the store before the server opens the same database again.
    server::store::SqliteStore store(server::store::databaseFile(_serverData->path().toStdString()));
    server::clans::Clans clans(store, server::systemUnixSeconds);
    QVERIFY(clans.create(id, "Wolves", "WLV"));
    // All five values differ from what a reset leaves, so a column that was missed shows up in the
    // checks at the end.
    store.query("UPDATE users SET xp = 5000, win = 30, lose = 4, streak = 6, highest_streak = 8 WHERE id_user = ?1",
                {id});
    store.query("INSERT INTO user_missions (id_user, id_mission) VALUES (?1, 1)", {id});
  }
  QVERIFY(startServer());
  startClient();
  openAccountTab(logIn(kPassword), "OptionsAccountReset");
  const std::shared_ptr<User> user = _client->loggedUser().current_user;
  // Proves that the seeded record reached the client; without it, the zeros after the reset would
  // prove nothing.
  QCOMPARE(user->data.value("win", 0), 30);

  QSignalSpy updated(user.get(), &User::data_updated);
  press("ResetAccountButton");
  QVERIFY(panel("ResetAccount")->isVisible());
  press("ResetYes");
  auto* info = find<QLabel>("ResetInfo");
  QTRY_VERIFY_WITH_TIMEOUT(info->isVisible(), kWait);
  QVERIFY2(info->text().contains(QStringLiteral("YOUR ACCOUNT HAS BEEN RESET")), qPrintable(info->text()));
  // The notice and the new record may arrive at different times, so the values are read only after
  // an update was signalled.
  QTRY_VERIFY_WITH_TIMEOUT(updated.size() >= 1, kWait);

  // The default of -1 makes a missing member fail instead of passing as 0. The level below uses 0
  // for the same reason, as 1 is expected there.
  for (const char* key : {"win", "lose", "streak", "highest_streak", "xp"}) QCOMPARE(user->data.value(key, -1), 0);
  QCOMPARE(user->data.value("user_level", 0), 1);
  QCOMPARE(user->getName(), kName);
  QVERIFY(user->getClan() != nullptr);
  QCOMPARE(user->getClan()->getName(), QStringLiteral("Wolves"));
  QVERIFY(!user->isMissionComplete(1));
  // One minute back, because the log-in before the reset may already have used the proof of the
  // present minute.
  QVERIFY2(logIn(kPassword, 1).contains('|'), "the password stays");
}

// Makes the application object and runs the test slots. The moc include after it is needed because
// a Q_OBJECT class is defined in this source file.
QTEST_MAIN(AccountOptionsEndToEndTest)
#include "AccountOptionsEndToEndTest.moc"
