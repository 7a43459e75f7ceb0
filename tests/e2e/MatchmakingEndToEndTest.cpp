// Matchmaking against the real triad-server: the client's lobby, driven by presses, and a
// second player speaking HTTP find each other in every kind of match and hold the same first
// state; a cancel locks the kind buttons for 2 s; a client restarted during a search goes on
// with it, and one restarted during a match is handed the match at lobby entry.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <ctime>
#include <memory>

#include "HttpPlayer.h"
#include "LocalServer.h"
#include "PlayerInput.h"
#include "TestServices.h"
#include "ingame/Screens.h"
#include "ingame/login/LogIn.h"
#include "ingame/main/LobbyControls.h"
#include "ingame/main/MainPages.h"
#include "platform/FrameClock.h"
#include "singletons/BattleManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "window/Menubar.h"
#include "wire/CompactJson.h"
#include "wire/FieldCode.h"
#include "wire/Proof.h"

namespace {

constexpr int kWait = 60000;        // ms; a bound on waiting, never a measure
constexpr int kLockMs = 2000;        // the buttons stay locked this long after a cancel

const QString kPlayer = QStringLiteral("Lyra Fenn");
const QString kOpponent = QStringLiteral("Osric Vale");
const QString kPassword = QStringLiteral("three moons");

// The state as both players hold it: the read stamp is the only member that may differ.
wire::Json withoutReadStamp(wire::Json state) {
  if (state.is_object()) state.erase("matchServerTime");
  return state;
}

}  // namespace

class MatchmakingEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void playersFindEachOther_data();
  void playersFindEachOther();
  void cancelLocksTheKindsForTwoSeconds();
  void searchGoesOnAfterARestart();
  void matchIsHandedOverAfterARestart();

 private:
  // The client from the loading screen up to the log-in screen, on the data folder.
  void startClient();
  void stopClient();
  // From the log-in screen to the lobby: typed name and password, or the session the client
  // had before a restart ("id|key", as the log-in reply gives it).
  void logInThroughTheScreen();
  void resumeSession(const QString& sessionReply);
  QString clientSession() const;
  // Once the lobby knows no search runs, its battle page through the navigation button.
  void openBattlePage();
  MainPages* lobby() const { return qobject_cast<MainPages*>(_menubar->currentScreen()); }
  QAbstractButton* button(const char* name) const { return lobby()->findChild<QAbstractButton*>(name); }
  // Presses the kind's button and waits until the server holds the search.
  void searchFromTheLobby(const QString& kind);
  void waitForHandOver();
  void compareStates();

  std::unique_ptr<LocalServer> _world;
  HttpPlayer _opponent;
  HttpPlayer _self;  // the client's account, for asking the server what it holds of it
  std::unique_ptr<GlobalServices> _services;
  std::unique_ptr<Menubar> _menubar;
};

void MatchmakingEndToEndTest::init() {
  _world = std::make_unique<LocalServer>();
  const QString problem = _world->start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
  for (HttpPlayer* player : {&_opponent, &_self}) {
    player->baseUrl = _world->server.baseUrl();
    player->version = TestServices::settingsFor(player->baseUrl).version;
  }
  QVERIFY(_self.registerAs(kPlayer, kPassword));
  QVERIFY(_opponent.registerAs(kOpponent, kPassword));
  QVERIFY(!_self.saveTeamOfThree().isEmpty());
  QVERIFY(!_opponent.saveTeamOfThree().isEmpty());
  startClient();
}

void MatchmakingEndToEndTest::cleanup() {
  stopClient();
  _world.reset();
}

void MatchmakingEndToEndTest::startClient() {
  _services = std::make_unique<GlobalServices>(TestServices::settingsFor(_world->server.baseUrl()),
                                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  _services->frameClock().start();
  _menubar = std::make_unique<Menubar>(gameScreens());
  _menubar->show();
  QVERIFY(QTest::qWaitForWindowExposed(_menubar.get()));
  _menubar->openLoadingScreen();
  QVERIFY(QTest::qWaitFor([&] { return qobject_cast<LogIn*>(_menubar->currentScreen()) != nullptr; }, kWait));
}

void MatchmakingEndToEndTest::stopClient() {
  _menubar.reset();
  if (_services) _services->frameClock().stop();
  _services.reset();
}

void MatchmakingEndToEndTest::logInThroughTheScreen() {
  auto* login = qobject_cast<LogIn*>(_menubar->currentScreen());
  QVERIFY(login != nullptr);
  typeInto(login->findChild<QLineEdit*>("Username"), kPlayer);
  typeInto(login->findChild<QLineEdit*>("Password"), kPassword);
  QTest::mouseClick(login->findChild<QAbstractButton*>("Login"), Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([&] { return lobby() != nullptr; }, kWait));
}

// The log-in screen takes the session as a log-in reply.
void MatchmakingEndToEndTest::resumeSession(const QString& sessionReply) {
  QVERIFY(qobject_cast<LogIn*>(_menubar->currentScreen()) != nullptr);
  _services->loggedUser().login(sessionReply);
  QVERIFY(QTest::qWaitFor([&] { return lobby() != nullptr; }, kWait));
}

QString MatchmakingEndToEndTest::clientSession() const {
  const LoggedUser& session = _services->loggedUser();
  return QStringLiteral("%1|%2").arg(_self.id).arg(session.sk.value_or(QString()));
}

void MatchmakingEndToEndTest::openBattlePage() {
  QVERIFY(QTest::qWaitFor([&] { return !static_cast<LobbyControls&>(*lobby()).currentQueue().has_value(); }, kWait));
  QTest::mouseClick(button("Battle"), Qt::LeftButton);
  QVERIFY(lobby()->findChild<QWidget*>("BattlePage")->isVisibleTo(lobby()));
}

void MatchmakingEndToEndTest::searchFromTheLobby(const QString& kind) {
  if (kind == QLatin1String("private")) typeInto(lobby()->findChild<QLineEdit*>("EnemyName"), kOpponent);
  const QByteArray name = kind == QLatin1String("ranked")  ? "RankedBattle"
                          : kind == QLatin1String("quick") ? "QuickBattle"
                                                           : "PrivateBattle";
  QTest::mouseClick(button(name.constData()), Qt::LeftButton);
  const QString number = kind == QLatin1String("ranked") ? "0" : kind == QLatin1String("quick") ? "1" : "2";
  QVERIFY(QTest::qWaitFor([&] { return _self.isSearching() == number; }, kWait));
  QCOMPARE(static_cast<LobbyControls&>(*lobby()).currentQueue(), std::optional<int>(number.toInt()));
  QVERIFY(!button(name.constData())->isEnabled());
}

void MatchmakingEndToEndTest::waitForHandOver() {
  QVERIFY(QTest::qWaitFor([&] { return _services->battleManager().matchState().is_object(); }, kWait));
  QVERIFY(QTest::qWaitFor(
      [&] { return _menubar->currentScreen() && _menubar->currentScreen()->objectName() == "BattleScene"; }, kWait));
}

void MatchmakingEndToEndTest::compareStates() {
  const wire::Json mine = withoutReadStamp(_services->battleManager().matchState());
  const wire::Json theirs = withoutReadStamp(_opponent.matchState());
  QVERIFY(theirs.is_object());
  QCOMPARE(QString::fromStdString(wire::compact(mine)), QString::fromStdString(wire::compact(theirs)));
  QCOMPARE(mine["users_state"].size(), 2u);
  QCOMPARE(mine["turn"].get<long long>(), 0);
}

void MatchmakingEndToEndTest::playersFindEachOther_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("matchType");
  QTest::newRow("ladder") << "ranked" << 0;
  QTest::newRow("quick") << "quick" << 1;
  QTest::newRow("private") << "private" << 2;
}

void MatchmakingEndToEndTest::playersFindEachOther() {
  QFETCH(QString, kind);
  QFETCH(int, matchType);
  logInThroughTheScreen();
  openBattlePage();
  searchFromTheLobby(kind);

  QCOMPARE(_opponent.enter(kind, _self.id), QStringLiteral("CREATING MATCH"));
  waitForHandOver();
  compareStates();
  QCOMPARE(_services->battleManager().matchState()["match_type"].get<int>(), matchType);
  // The match holds both: neither can search again.
  QCOMPARE(_opponent.enter(kind, _self.id), QStringLiteral("F"));
  QCOMPARE(_self.isSearching(), QString());
}

void MatchmakingEndToEndTest::cancelLocksTheKindsForTwoSeconds() {
  logInThroughTheScreen();
  openBattlePage();
  searchFromTheLobby("quick");

  QElapsedTimer sinceCancel;
  QVERIFY(button("QuickCancel")->isVisible());
  QTest::mouseClick(button("QuickCancel"), Qt::LeftButton);
  sinceCancel.start();
  QVERIFY(QTest::qWaitFor([&] { return _self.isSearching().isEmpty(); }, kWait));
  QVERIFY(!static_cast<LobbyControls&>(*lobby()).currentQueue().has_value());
  // The search is gone: the second player finds no one.
  QCOMPARE(_opponent.enter("quick", 0), QStringLiteral("SEARCHING"));
  QCOMPARE(_opponent.exit("quick"), QStringLiteral("T"));

  // Within the lock a press starts nothing.
  if (sinceCancel.elapsed() < kLockMs - 500) {
    QVERIFY(!button("QuickBattle")->isEnabled());
    QTest::mouseClick(button("QuickBattle"), Qt::LeftButton);
    QVERIFY(!static_cast<LobbyControls&>(*lobby()).currentQueue().has_value());
  }
  QVERIFY(QTest::qWaitFor([&] { return button("QuickBattle")->isEnabled(); }, kWait));
  QVERIFY2(sinceCancel.elapsed() >= kLockMs, qPrintable(QString::number(sinceCancel.elapsed())));
  QCOMPARE(_self.isSearching(), QString());

  // After it, a press searches again and the players meet.
  searchFromTheLobby("quick");
  QCOMPARE(_opponent.enter("quick", 0), QStringLiteral("CREATING MATCH"));
  waitForHandOver();
  compareStates();
}

void MatchmakingEndToEndTest::searchGoesOnAfterARestart() {
  logInThroughTheScreen();
  openBattlePage();
  searchFromTheLobby("ranked");

  const QString session = clientSession();
  stopClient();
  startClient();
  resumeSession(session);
  // The new lobby learns of the search and shows it.
  QVERIFY(QTest::qWaitFor([&] { return static_cast<LobbyControls&>(*lobby()).currentQueue() == std::optional<int>(0); },
                          kWait));
  QVERIFY(!button("RankedBattle")->isEnabled());
  QVERIFY(QTest::qWaitFor([&] { return lobby()->findChild<QWidget*>("Searching")->isVisible(); }, kWait));
  QCOMPARE(_self.isSearching(), QStringLiteral("0"));

  // Its poller goes on and takes the match.
  QCOMPARE(_opponent.enter("ranked", 0), QStringLiteral("CREATING MATCH"));
  waitForHandOver();
  compareStates();
}

void MatchmakingEndToEndTest::matchIsHandedOverAfterARestart() {
  logInThroughTheScreen();
  openBattlePage();
  searchFromTheLobby("quick");
  // The client goes before its poller hears of the match.
  const QString session = clientSession();
  stopClient();
  QCOMPARE(_opponent.enter("quick", 0), QStringLiteral("CREATING MATCH"));

  startClient();
  resumeSession(session);
  waitForHandOver();
  compareStates();
}

QTEST_MAIN(MatchmakingEndToEndTest)
#include "MatchmakingEndToEndTest.moc"
