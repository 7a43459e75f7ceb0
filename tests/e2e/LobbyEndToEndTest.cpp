// The lobby against the real triad-server on its content pack: after the start-up and a
// registration through the log-in screen the frame opens the lobby, which shows the player's
// summary and roster; double presses build a team of three, which a rebuilt lobby shows again.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include "LocalServer.h"
#include "PlayerInput.h"
#include "TestServices.h"
#include "data/characters/Characters.h"
#include "data/users/User.h"
#include "ingame/Screens.h"
#include "ingame/login/LogIn.h"
#include "ingame/main/MainPages.h"
#include "ingame/main/characters/CharacterSelectionSlot.h"
#include "platform/FrameClock.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "window/Menubar.h"

namespace {

constexpr int kWait = 60000;  // ms; a bound on waiting, never a measure

const QString kPlayer = QStringLiteral("Lyra Fenn");
const QString kPassword = QStringLiteral("three moons");

}  // namespace

class LobbyEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void registeredPlayerBuildsATeamInTheLobby();
  void cleanupTestCase() { _world.server.stop(); }

 private:
  template <class Screen>
  Screen* waitForScreen() const {
    Screen* shown = nullptr;
    QTest::qWaitFor([&] { return (shown = qobject_cast<Screen*>(_menubar->currentScreen())) != nullptr; }, kWait);
    return shown;
  }
  // A second press one frame after the first: a double press.
  void doublePress(QAbstractButton* face) const;

  LocalServer _world;
  std::unique_ptr<GlobalServices> _services;
  std::unique_ptr<Menubar> _menubar;
};

void LobbyEndToEndTest::initTestCase() {
  const QString problem = _world.start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void LobbyEndToEndTest::doublePress(QAbstractButton* face) const {
  FrameClock& clock = _services->frameClock();
  QTest::mouseClick(face, Qt::LeftButton);
  const quint64 frame = clock.frameCount();
  QVERIFY(QTest::qWaitFor([&] { return clock.frameCount() > frame; }, kWait));
  QTest::mouseClick(face, Qt::LeftButton);
}

void LobbyEndToEndTest::registeredPlayerBuildsATeamInTheLobby() {
  _services = std::make_unique<GlobalServices>(TestServices::settingsFor(_world.server.baseUrl()),
                                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  _services->frameClock().start();
  _menubar = std::make_unique<Menubar>(gameScreens());
  _menubar->openLoadingScreen();
  LogIn* login = waitForScreen<LogIn>();
  QVERIFY(login != nullptr);
  QTest::mouseClick(login->findChild<QAbstractButton*>("Registration"), Qt::LeftButton);
  typeInto(login->findChild<QLineEdit*>("RegUsername"), kPlayer);
  typeInto(login->findChild<QLineEdit*>("RegPassword"), kPassword);
  typeInto(login->findChild<QLineEdit*>("RegConfirm"), kPassword);
  QTest::mouseClick(login->findChild<QAbstractButton*>("RegisterAccount"), Qt::LeftButton);

  MainPages* lobby = waitForScreen<MainPages>();
  QVERIFY(lobby != nullptr);
  QVERIFY(!_menubar->f5_blocked());
  QVERIFY(lobby->findChild<QWidget*>("RightPanel")->findChild<QLabel*>("Username")->text().contains(kPlayer.toUpper()));
  QVERIFY(lobby->findChild<QWidget*>("HomePage")->isVisibleTo(lobby));

  // The roster: every character but the locked secret ones, a page at most.
  User& player = *_services->loggedUser().current_user;
  int visible = 0;
  for (const auto& [id, character] : _services->characters()._characters()) {
    if (!character->isSecret() || player.isCharUnlocked(id)) ++visible;
  }
  const QList<CharacterSelectionSlot*> faces = lobby->findChildren<CharacterSelectionSlot*>();
  QCOMPARE(faces.size(), qMin(visible, 18));
  // The grid's places of the unlocked faces, and their ids: every team change redraws the grid.
  QList<int> unlocked;
  QStringList ids;
  for (int place = 0; place < faces.size() && unlocked.size() < 3; ++place) {
    if (faces[place]->locked()) continue;
    unlocked << place;
    ids << QString::number(faces[place]->character()->getID());
  }
  QVERIFY2(unlocked.size() == 3, "a new player starts with three characters or more");

  // The lobby's opening requests answered first: the fresh record redraws the grid.
  QVERIFY(QTest::qWaitFor([&] { return _services->requests().idle(); }, kWait));
  // Once the battle page knows no search runs, the team takes edits.
  LobbyControls& controls = *lobby;
  controls.setCurrentQueue(std::nullopt);
  // The two presses of a pair must fall within 0.2 s of frame time: let the lobby's first,
  // slow frames pass before the first pair. The clock may also have stopped, with nothing left
  // to animate; then frame time stands still and any pair counts.
  FrameClock& clock = _services->frameClock();
  const quint64 settled = clock.frameCount() + 3;
  QTest::qWaitFor([&] { return clock.frameCount() >= settled; }, 2000);
  for (const int place : unlocked) doublePress(lobby->findChildren<CharacterSelectionSlot*>().at(place));
  QCOMPARE(controls.currentTeam(), ids.join('|'));
  QCOMPARE(lobby->findChild<QAbstractButton*>("CanStart")->text(), QStringLiteral("READY TO START A GAME"));
  QCOMPARE(player.getTeam(), ids.join('|'));

  // A rebuilt lobby draws the team the record holds.
  _menubar->openScreen(screen_ids::kLobby);
  QVERIFY(QTest::qWaitFor([&] { return _menubar->currentScreen() != lobby; }, kWait));
  auto* rebuilt = qobject_cast<MainPages*>(_menubar->currentScreen());
  QVERIFY(rebuilt != nullptr);
  QCOMPARE(static_cast<LobbyControls&>(*rebuilt).currentTeam(), ids.join('|'));

  _menubar.reset();
  _services->frameClock().stop();
  _services.reset();
}

QTEST_MAIN(LobbyEndToEndTest)
#include "LobbyEndToEndTest.moc"
