// Saved team groups carried between two installations over the real triad-server: one player's
// client builds a group in the lobby's team groups window and exports it to a file; a second
// player's client, with a data folder of its own, imports the file as a new group and picks
// one of its teams as the current team.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "ClientWindow.h"
#include "HttpPlayer.h"
#include "LocalServer.h"
#include "PlayerInput.h"
#include "data/users/User.h"
#include "ingame/main/MainPages.h"
#include "ingame/main/teamgroups/TeamBase.h"
#include "ingame/main/teamgroups/TeamGroupBase.h"
#include "ingame/main/teamgroups/TeamGroupBaseButton.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "wire/CompactJson.h"

namespace {

constexpr int kWait = 60000;  // ms; a bound on waiting, never a measure

const QString kGroup = QStringLiteral("Harbor Watch");

}  // namespace

class TeamGroupsEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void aGroupExportedByOnePlayerIsImportedByAnother();

 private:
  // The player's client on a data folder of its own, logged in, the team groups window open.
  QWidget* openTeamGroupsAs(const HttpPlayer& player, const QTemporaryDir& dataFolder);
  template <class T>
  T* node(const QString& name) const {
    return _window->findChild<T*>(name);
  }
  void pressInEditor(const QString& button) const {
    auto* editor = _window->findChild<TeamGroupBase*>();
    QTest::mouseClick(editor->findChild<QAbstractButton*>(button, Qt::FindDirectChildrenOnly), Qt::LeftButton);
  }
  void chooseFile(const QString& path) const {
    auto* dialog = _window->findChild<QFileDialog*>(QStringLiteral("FileDialog"));
    // The dialog takes a typed name only from a field that holds the keyboard.
    QApplication::setActiveWindow(_client.menubar.get());
    QVERIFY(QTest::qWaitForWindowActive(_client.menubar.get()));
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QTest::mouseClick(name, Qt::LeftButton);
    typeInto(name, path);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    for (QAbstractButton* button : buttons->buttons()) {
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) QTest::mouseClick(button, Qt::LeftButton);
    }
  }
  wire::Json storedGroups() const { return _client.services->fileManager().readGroupTeams(); }

  LocalServer _world;
  QTemporaryDir _firstData, _secondData, _carried;
  ClientWindow _client;
  HttpPlayer _first, _second;
  MainPages* _lobby = nullptr;
  QWidget* _window = nullptr;
};

void TeamGroupsEndToEndTest::initTestCase() {
  const QString problem = _world.start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
  for (HttpPlayer* player : {&_first, &_second}) player->useServer(_world.server.baseUrl());
  QVERIFY(_first.registerAs(QStringLiteral("Lyra Fenn")));
  QVERIFY(_second.registerAs(QStringLiteral("Osric Vale")));
}

void TeamGroupsEndToEndTest::cleanupTestCase() {
  _client.stop();
  _world.server.stop();
}

QWidget* TeamGroupsEndToEndTest::openTeamGroupsAs(const HttpPlayer& player, const QTemporaryDir& dataFolder) {
  _client.stop();
  _lobby = nullptr;
  _window = nullptr;
  qputenv("XDG_DATA_HOME", dataFolder.path().toUtf8());
  if (!_client.start(_world.server.baseUrl(), kWait)) return nullptr;
  if ((_lobby = _client.enterLobby(player.id, player.sk, kWait)) == nullptr) return nullptr;
  // The lobby's opening requests answered: the battle page knows no search runs.
  const LobbyControls& controls = *_lobby;
  if (!QTest::qWaitFor([&] { return _client.services->requests().idle() && !controls.currentQueue(); }, kWait)) {
    return nullptr;
  }
  QTest::mouseClick(_lobby->findChild<QWidget*>("RightPanel")->findChild<QAbstractButton*>("Manage"), Qt::LeftButton);
  _window = _lobby->findChild<QWidget*>(QStringLiteral("TeamWindow"));
  return _window != nullptr && _window->isVisible() ? _window : nullptr;
}

void TeamGroupsEndToEndTest::aGroupExportedByOnePlayerIsImportedByAnother() {
  QVERIFY(openTeamGroupsAs(_first, _firstData) != nullptr);
  QVERIFY(node<QLabel>("NoGroupsFound")->isVisible());
  QTest::mouseClick(node<QAbstractButton>("AddGroup"), Qt::LeftButton);
  auto* name = node<QLineEdit>("TeamGroupName");
  QTest::mouseClick(name, Qt::LeftButton);
  typeInto(name, kGroup);
  pressInEditor("AddRandom");
  pressInEditor("AddRandom");
  QCOMPARE(_window->findChildren<TeamBase*>().size(), 2);
  const wire::Json exported = storedGroups().at(0);
  QCOMPARE(QString::fromStdString(exported.at("group_name").get<std::string>()), kGroup);

  pressInEditor("Export");
  const QString file = _carried.filePath("harbor.group");
  chooseFile(file);
  QVERIFY(QFile::exists(file));

  QVERIFY(openTeamGroupsAs(_second, _secondData) != nullptr);
  QVERIFY(node<QLabel>("NoGroupsFound")->isVisible());
  QTest::mouseClick(node<QAbstractButton>("Import"), Qt::LeftButton);
  chooseFile(file);
  const QList<TeamGroupBaseButton*> tabs = _window->findChildren<TeamGroupBaseButton*>();
  QCOMPARE(tabs.size(), 1);
  QCOMPARE(tabs.at(0)->text(), kGroup);
  QVERIFY(tabs.at(0)->isChecked());
  QCOMPARE(wire::compact(storedGroups()), wire::compact(wire::Json::array({exported})));

  // A new player starts with the same characters, so the first team can be fielded.
  const wire::Json team = exported.at("teams").at(0).at("team");
  const QString teamString = QStringLiteral("%1|%2|%3").arg(team[0].get<qint64>()).arg(team[1].get<qint64>()).arg(team[2].get<qint64>());
  QTest::mouseClick(_window->findChildren<TeamBase*>().at(0)->findChild<QAbstractButton*>("Select"), Qt::LeftButton);
  QCOMPARE(static_cast<LobbyControls&>(*_lobby).currentTeam(), teamString);
  QCOMPARE(_client.services->loggedUser().current_user->getTeam(), teamString);
}

QTEST_MAIN(TeamGroupsEndToEndTest)
#include "TeamGroupsEndToEndTest.moc"
