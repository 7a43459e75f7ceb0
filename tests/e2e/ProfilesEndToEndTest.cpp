// Profiles against the real triad-server: two players finish a quick match (one surrenders)
// and each sees it in the other's history with the right winner; a title chosen in the title
// window survives a server restart; hide-team hides the team from the other player.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

#include "HttpPlayer.h"
#include "LocalServer.h"
#include "PlayerInput.h"
#include "TestServices.h"
#include "ingame/Screens.h"
#include "ingame/login/LogIn.h"
#include "ingame/main/MainPages.h"
#include "ingame/main/profile/BaseTitle.h"
#include "ingame/main/profile/RecentMatchBase.h"
#include "platform/FrameClock.h"
#include "server/store/SqliteStore.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "window/Menubar.h"
#include "window/TextEntryBox.h"
#include "wire/CompactJson.h"

namespace {

constexpr int kWait = 60000;         // ms; a bound on waiting, never a measure
constexpr long long kGrantedTitle = 2;  // "Salt-Runner" in the pack

// Neither name contains the other, so a contains() test on a history label can match only one of
// the two players.
const QString kPlayer = QStringLiteral("Lyra Fenn");
const QString kOpponent = QStringLiteral("Osric Vale");

// Labels hold rich text, so the markup is stripped before comparing with what the player reads. A
// label that is not found gives an empty string, which lets a polling caller simply try again.
QString plain(const QLabel* label) {
  return label == nullptr ? QString() : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

}  // namespace

// Each test runs on its own server and accounts, made in init. The client is not started there,
// because the tests first prepare teams, matches or database rows. _self speaks HTTP for the same
// account that the client logs in to.
class ProfilesEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void finishedQuickMatchIsInBothHistories();
  void chosenTitleSurvivesARestart();
  void hiddenTeamIsHiddenFromTheOtherPlayer();

 private:
  void startClient();
  void stopClient();
  void restartServer();
  void enterLobby();
  void resumeSession();
  // Null while another screen is shown or no client runs, which is what the log-in waits poll for.
  // page() and the profile helpers dereference it unchecked, so they belong after enterLobby or
  // resumeSession.
  MainPages* lobby() const { return _menubar ? qobject_cast<MainPages*>(_menubar->currentScreen()) : nullptr; }
  QWidget* page() const { return lobby()->findChild<QWidget*>("ProfilePage"); }
  QLabel* label(const char* name) const { return page()->findChild<QLabel*>(name); }
  void openOwnProfile();
  void searchProfile(const QString& name);
  bool showsProfileOf(const QString& name) const;

  std::unique_ptr<LocalServer> _world;
  std::unique_ptr<GlobalServices> _services;
  std::unique_ptr<Menubar> _menubar;
  HttpPlayer _self;
  HttpPlayer _opponent;
};

void ProfilesEndToEndTest::init() {
  _world = std::make_unique<LocalServer>();
  const QString problem = _world->start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
  // The address has to be set before registering, since registerAs already talks to the server.
  for (HttpPlayer* player : {&_self, &_opponent}) player->useServer(_world->server.baseUrl());
  QVERIFY(_self.registerAs(kPlayer));
  QVERIFY(_opponent.registerAs(kOpponent));
}

// QtTest runs this after a failed test too, so it has to cope with a client that was never started
// or is already stopped.
void ProfilesEndToEndTest::cleanup() {
  stopClient();
  _world.reset();
}

void ProfilesEndToEndTest::startClient() {
  _services = std::make_unique<GlobalServices>(TestServices::settingsFor(_world->server.baseUrl()),
                                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  _services->frameClock().start();
  _menubar = std::make_unique<Menubar>(gameScreens());
  _menubar->show();
  QVERIFY(QTest::qWaitForWindowExposed(_menubar.get()));
  _menubar->openLoadingScreen();
  // The loading screen gives way to the log-in screen by itself. The wait ends as soon as the cast
  // succeeds, and kWait only limits a run that never gets there.
  QVERIFY(QTest::qWaitFor([&] { return qobject_cast<LogIn*>(_menubar->currentScreen()) != nullptr; }, kWait));
}

void ProfilesEndToEndTest::stopClient() {
  // Reverse of startClient: the window goes while the services still exist, then the clock stops,
  // then its owner is released.
  _menubar.reset();
  if (_services) _services->frameClock().stop();
  _services.reset();
}

// The same database on a new port.
void ProfilesEndToEndTest::restartServer() {
  _world->server.stop();
  QVERIFY(_world->server.start(TRIAD_SERVER_BINARY, TRIAD_CONTENT_PACK, _world->serverData.path()));
  // Only the address changes; ids and session keys stay valid because the accounts are in the kept
  // database. A client takes its address in startClient, so it has to be started after this.
  for (HttpPlayer* player : {&_self, &_opponent}) player->baseUrl = _world->server.baseUrl();
}

// Logs in through the screen, as the player does.
void ProfilesEndToEndTest::enterLobby() {
  auto* login = qobject_cast<LogIn*>(_menubar->currentScreen());
  QVERIFY(login != nullptr);
  typeInto(login->findChild<QLineEdit*>("Username"), kPlayer);
  typeInto(login->findChild<QLineEdit*>("Password"), HttpPlayer::kPassword);
  QTest::mouseClick(login->findChild<QAbstractButton*>("Login"), Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([&] { return lobby() != nullptr; }, kWait));
}

// A log-in proof is taken once: a client started again goes on with the session it had.
void ProfilesEndToEndTest::resumeSession() {
  QVERIFY(qobject_cast<LogIn*>(_menubar->currentScreen()) != nullptr);
  // Has the form of a log-in reply, "id|key": id 7 with key abc would give "7|abc". No password is
  // sent.
  _services->loggedUser().login(QStringLiteral("%1|%2").arg(_self.id).arg(QString::fromStdString(_self.sk)));
  QVERIFY(QTest::qWaitFor([&] { return lobby() != nullptr; }, kWait));
}

void ProfilesEndToEndTest::openOwnProfile() {
  QTest::mouseClick(lobby()->findChild<QAbstractButton*>("Userpic"), Qt::LeftButton);
  QVERIFY(showsProfileOf(kPlayer));
}

void ProfilesEndToEndTest::searchProfile(const QString& name) {
  auto* field = page()->findChild<QLineEdit*>("SearchUser");
  // A focus event sent by hand works even when the window system has not made the window active.
  // The name is then typed into the lobby's TextBox, not into the search field itself.
  QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(field, &focusIn);
  auto* box = lobby()->findChild<TextEntryBox*>("TextBox");
  typeInto(box->entry(), name);
  QTest::mouseClick(box->findChild<QAbstractButton*>("SendButton"), Qt::LeftButton);
  QVERIFY(showsProfileOf(name));
}

// Waits up to kWait and returns whether the profile appeared. Visibility alone would not do: after
// a search the previous profile may still be shown, so the heading must also read, for example,
// "USERNAME: Osric Vale".
bool ProfilesEndToEndTest::showsProfileOf(const QString& name) const {
  return QTest::qWaitFor(
      [&] {
        auto* content = page()->findChild<QWidget*>("ProfileContent");
        return content->isVisibleTo(page()) && plain(label("Username")) == "USERNAME: " + name;
      },
      kWait);
}

void ProfilesEndToEndTest::finishedQuickMatchIsInBothHistories() {
  QVERIFY(!_self.saveTeamOfThree().isEmpty());
  QVERIFY(!_opponent.saveTeamOfThree().isEmpty());
  // The order matters: the first to enter waits in the queue, and the second to enter the same
  // kind is the one told that a match is being created.
  _self.enter("quick", 0);
  QCOMPARE(_opponent.enter("quick", 0), QStringLiteral("CREATING MATCH"));
  QVERIFY(_opponent.surrender(_self.id).contains("LOST"));

  // The opponent reads the player's history: the player won.
  const wire::Json theirs = _opponent.lastMatches(_self.id);
  QVERIFY(theirs.is_array() && theirs.size() == 3);
  // The quick match is expected in list 1 of the three, and "w" in its entry is the winner's id.
  QCOMPARE(theirs[1].size(), 1u);
  QCOMPARE(theirs[1][0]["w"].get<qint64>(), _self.id);

  // The player, in the client, reads the opponent's history: the same match, the player won.
  startClient();
  enterLobby();
  openOwnProfile();
  // Searches the widgets anew on every call, since rows appear while the wait is running. It
  // starts from HistoryQuick so that rows of another kind are not counted.
  const auto quickRows = [&] {
    return page()->findChild<QWidget*>("HistoryQuick")->findChild<QWidget*>("RecentMatches")->findChildren<RecentMatchBase*>();
  };
  QVERIFY(QTest::qWaitFor([&] { return quickRows().size() == 1; }, kWait));
  searchProfile(kOpponent);
  QVERIFY(QTest::qWaitFor([&] { return quickRows().size() == 1; }, kWait));
  RecentMatchBase* row = quickRows().first();
  // The winner's name is green, the loser's red, in whichever block each stands.
  for (const char* block : {"User1", "User2"}) {
    // The raw text is kept here, not passed through plain(), because the colour under test is in
    // the markup.
    const QString name = row->findChild<QWidget*>(block)->findChild<QLabel*>("Username")->text();
    if (name.contains(kPlayer)) QVERIFY2(name.contains("#00ff54"), qPrintable(name));
    if (name.contains(kOpponent)) QVERIFY2(name.contains("#d71c24"), qPrintable(name));
  }
  // A quick match must not show up as a ladder match, so the ladder history still reports nothing
  // found.
  QVERIFY(page()->findChild<QWidget*>("HistoryLadder")->findChild<QWidget*>("NotFound")->isVisibleTo(page()));
}

void ProfilesEndToEndTest::chosenTitleSurvivesARestart() {
  // A title won elsewhere, written while the server is down.
  _world->server.stop();
  {
    // The inner block closes the store before restartServer opens the same database.
    server::store::SqliteStore store(server::store::databaseFile(_world->serverData.path().toStdString()));
    // This grants the title without selecting it, which is why the profile still shows "Newcomer"
    // below.
    store.query("INSERT INTO user_titles (id_user, id_title) VALUES (?1, ?2)", {_self.id, kGrantedTitle});
  }
  restartServer();
  startClient();
  enterLobby();
  openOwnProfile();
  QCOMPARE(page()->findChild<QAbstractButton*>("TitleOptions")->text(), QStringLiteral("Newcomer"));
  QTest::mouseClick(page()->findChild<QAbstractButton*>("TitleOptions"), Qt::LeftButton);
  auto* window = lobby()->findChild<QWidget*>("TitleManagement");
  // Looked up anew each time, as the list may be rebuilt after a choice; null means no row has
  // that title.
  const auto row = [&](qint64 title) -> BaseTitle* {
    for (BaseTitle* found : window->findChildren<BaseTitle*>()) {
      if (found->parent() != nullptr && found->titleId() == title) return found;
    }
    return nullptr;
  };
  QVERIFY(row(kGrantedTitle) != nullptr);
  QTest::mouseClick(row(kGrantedTitle)->findChild<QAbstractButton*>("Button"), Qt::LeftButton);
  // The client is stopped only after the button has changed, so the choice is not cut off
  // half-way.
  QVERIFY(QTest::qWaitFor(
      [&] {
        return row(kGrantedTitle) != nullptr && row(kGrantedTitle)->findChild<QAbstractButton*>("Button")->text() == "SELECTED";
      },
      kWait));

  stopClient();
  restartServer();
  startClient();
  resumeSession();
  openOwnProfile();
  // Both the server and the client's services are new by now, so the title has to come from what
  // was stored.
  QVERIFY(QTest::qWaitFor(
      [&] { return page()->findChild<QAbstractButton*>("TitleOptions")->text() == QStringLiteral("Salt-Runner"); },
      kWait));
  QCOMPARE(page()->findChild<QWidget*>("Lines")->findChild<QLabel*>("Title")->text(), QStringLiteral("SALT-RUNNER"));
}

void ProfilesEndToEndTest::hiddenTeamIsHiddenFromTheOtherPlayer() {
  QVERIFY(!_self.saveTeamOfThree().isEmpty());
  QVERIFY(!_opponent.saveTeamOfThree().isEmpty());
  startClient();
  enterLobby();
  openOwnProfile();
  auto* toggle = page()->findChild<QCheckBox*>("HideTeam");
  QVERIFY(toggle->isVisibleTo(page()));
  // A click toggles the box, so it must start unchecked for the single click to mean hide.
  QVERIFY(!toggle->isChecked());
  QTest::mouseClick(toggle, Qt::LeftButton);
  // The client's request runs on its own, so the other player's view is polled until the flag
  // arrives.
  QVERIFY(QTest::qWaitFor([&] { return _opponent.userNamed(kPlayer)["hideTeam"] == 1; }, kWait));
  const wire::Json seen = _opponent.userNamed(kPlayer);
  // A hidden team reads as three zeros. The team saved at the start makes this meaningful, as it
  // was not empty before.
  QCOMPARE(seen["team"].get<std::string>(), std::string("0|0|0"));

  // The opponent hides theirs; the player, looking them up, sees no team on the card.
  QCOMPARE(_opponent.post("/set/hide_team/", {{"userID", std::to_string(_opponent.id)}, {"hide", 1}, {"sk", _opponent.sk}}),
           QStringLiteral("T"));
  searchProfile(kOpponent);
  // searchProfile has already waited for the opponent's name, so this looks at their profile and
  // not at the player's own.
  QVERIFY(!page()->findChild<QWidget*>("CardTeam")->isVisibleTo(page()));
}

QTEST_MAIN(ProfilesEndToEndTest)
#include "ProfilesEndToEndTest.moc"
