// Missions against the real triad-server: the player, logged in to the client, has a mission
// open in the frame's missions panel; a quick match that the opponent surrenders counts for
// one of its goals, and the next press of the frame's Missions button shows that progress.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include "ClientWindow.h"
#include "HttpPlayer.h"
#include "LocalServer.h"
#include "TestServices.h"
#include "ingame/Screens.h"
#include "ingame/login/LogIn.h"
#include "ingame/main/MainPages.h"
#include "missions/MissionBase.h"
#include "missions/MissionsPage.h"
#include "platform/FrameClock.h"
#include "platform/NodePath.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "window/Menubar.h"
#include "window/MissionsListBar.h"

namespace {

constexpr int kWait = 60000;  // ms; a bound on waiting, never a measure

// Mission 1 of the pack, at Marrowgate (the map's first location): its first goal counts the
// wins with character 1 on the team, three of them.
const QString kMission = QStringLiteral("Lamps on the Long Bridge");

}  // namespace

class MissionsEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void aQuickWinShowsItsGoalProgressInTheFramesPanel();

 private:
  MissionsPage& panelPage() const { return _client.menubar->findChild<MissionsListBar*>()->missionsPage(); }
  QStringList goalLines() const;
  void pressMissionsButton();

  std::unique_ptr<LocalServer> _world;
  ClientWindow _client;
  HttpPlayer _self, _opponent;
};

void MissionsEndToEndTest::init() {
  _world = std::make_unique<LocalServer>();
  const QString problem = _world->start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
  for (HttpPlayer* player : {&_opponent, &_self}) player->useServer(_world->server.baseUrl());
  QVERIFY(_self.registerAs(QStringLiteral("Lyra Fenn")));
  QVERIFY(_opponent.registerAs(QStringLiteral("Osric Vale")));
  // The first three characters everyone has: character 1 among them.
  QCOMPARE(_self.saveTeamOfThree(), QStringLiteral("1|2|3"));
  QVERIFY(!_opponent.saveTeamOfThree().isEmpty());

  QVERIFY(_client.start(_world->server.baseUrl(), kWait));
  _client.services->loggedUser().login(QStringLiteral("%1|%2").arg(_self.id).arg(QString::fromStdString(_self.sk)));
  QVERIFY(QTest::qWaitFor([&] { return qobject_cast<MainPages*>(_client.menubar->currentScreen()) != nullptr; }, kWait));
}

void MissionsEndToEndTest::cleanup() {
  _client.stop();
  _world.reset();
}

QStringList MissionsEndToEndTest::goalLines() const {
  QStringList lines;
  for (QLabel* line : panelPage().findChildren<QLabel*>(QStringLiteral("GoalBase"))) lines << line->text();
  return lines;
}

// The frame's Missions button, which the battle screen shows; the panel opens on the fresh answer.
void MissionsEndToEndTest::pressMissionsButton() {
  auto* panel = _client.menubar->findChild<MissionsListBar*>();
  panel->hide();
  _client.menubar->setTopBarButtonShown(FrameControls::TopBarButton::Missions, true);
  auto* button = node<QAbstractButton>(_client.menubar.get(), QStringLiteral("Mid/Screen/TopBar/HMenu/Missions"));
  QVERIFY(button != nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([&] { return panel->isVisible(); }, kWait));
}

void MissionsEndToEndTest::aQuickWinShowsItsGoalProgressInTheFramesPanel() {
  pressMissionsButton();
  if (QTest::currentTestFailed()) return;
  MissionsPage& page = panelPage();
  QTest::mouseClick(page.findChild<QAbstractButton*>(QStringLiteral("Location0")), Qt::LeftButton);
  MissionBase* tile = nullptr;
  for (MissionBase* shown : page.findChildren<MissionBase*>()) {
    if (shown->toolTip() == kMission) tile = shown;
  }
  QVERIFY2(tile != nullptr, "the mission is listed as in progress");
  QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, 20));
  QVERIFY(page.findChild<QWidget*>(QStringLiteral("Mission"))->isVisibleTo(&page));
  QVERIFY2(goalLines().value(0).contains(QStringLiteral("(0/3)")), qPrintable(goalLines().join('\n')));

  // A quick match that the opponent surrenders: a win with character 1.
  QCOMPARE(_self.enter(QStringLiteral("quick"), 0), QStringLiteral("SEARCHING"));
  QCOMPARE(_opponent.enter(QStringLiteral("quick"), 0), QStringLiteral("CREATING MATCH"));
  const long long match = _opponent.matchState().value("id_match", 0LL);
  QVERIFY(match > 0);
  QVERIFY(_opponent.surrender(match).startsWith(QStringLiteral("USER LOST$$$")));

  pressMissionsButton();
  QVERIFY(page.findChild<QWidget*>(QStringLiteral("Mission"))->isVisibleTo(&page));
  QVERIFY2(goalLines().value(0).contains(QStringLiteral("(1/3)")), qPrintable(goalLines().join('\n')));
}

QTEST_MAIN(MissionsEndToEndTest)
#include "MissionsEndToEndTest.moc"
