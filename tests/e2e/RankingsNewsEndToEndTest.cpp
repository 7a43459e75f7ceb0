// The lobby's news and rankings against the real triad-server on its content pack: a player
// registered through the log-in screen finds the pack's latest news item on the home page,
// pages to the older ones, and finds itself on the top-ten ladder and in the top-hundred window.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include "LocalServer.h"
#include "PlayerInput.h"
#include "TestServices.h"
#include "ingame/Screens.h"
#include "ingame/login/LogIn.h"
#include "ingame/main/MainPages.h"
#include "platform/FrameClock.h"
#include "singletons/GlobalServices.h"
#include "window/Menubar.h"

namespace {

constexpr int kWait = 60000;  // ms; a bound on waiting, never a measure

const QString kPlayer = QStringLiteral("Wren Hollis");
const QString kPassword = QStringLiteral("lantern light");

QString shownText(QWidget* root, const QString& name) {
  auto* label = root->findChild<QLabel*>(name);
  return label != nullptr ? label->text() : QString();
}

}  // namespace

class RankingsNewsEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    const QString problem = _world.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
  }
  void cleanupTestCase() { _world.server.stop(); }

  void theLobbyShowsTheNewsAndTheRankings() {
    _services = std::make_unique<GlobalServices>(TestServices::settingsFor(_world.server.baseUrl()),
                                                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    _services->frameClock().start();
    _menubar = std::make_unique<Menubar>(gameScreens());
    _menubar->openLoadingScreen();
    LogIn* login = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (login = qobject_cast<LogIn*>(_menubar->currentScreen())) != nullptr; },
                            kWait));
    QTest::mouseClick(login->findChild<QAbstractButton*>("Registration"), Qt::LeftButton);
    typeInto(login->findChild<QLineEdit*>("RegUsername"), kPlayer);
    typeInto(login->findChild<QLineEdit*>("RegPassword"), kPassword);
    typeInto(login->findChild<QLineEdit*>("RegConfirm"), kPassword);
    QTest::mouseClick(login->findChild<QAbstractButton*>("RegisterAccount"), Qt::LeftButton);
    MainPages* lobby = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (lobby = qobject_cast<MainPages*>(_menubar->currentScreen())) != nullptr; },
                            kWait));

    // The pack's three items: the third is the latest, with a skill block that has the
    // skill's picture.
    QVERIFY(QTest::qWaitFor([&] { return shownText(lobby, "Title").contains("Lantern Glare"); }, kWait));
    QVERIFY(shownText(lobby, "Header").contains("by <b>Mira of the balance desk</b>"));
    auto* skillBlock = lobby->findChild<QWidget*>("NewsSkillBase");
    QVERIFY(skillBlock != nullptr);
    QVERIFY(!skillBlock->findChild<QAbstractButton*>("Picture")->isHidden());
    QTest::mouseClick(lobby->findChild<QAbstractButton*>("Right"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return shownText(lobby, "Title").contains("Clans and the clan ladder"); }, kWait));
    QVERIFY(QTest::qWaitFor([&] { return !lobby->findChild<QAbstractButton*>("News3")->isHidden(); }, kWait));
    QCOMPARE(lobby->findChild<QAbstractButton*>("News3")->toolTip(), QStringLiteral(">> The lanterns are lit"));

    // The new player leads the ladder of one.
    QWidget* ladder = lobby->findChild<QWidget*>("TopsInfo");
    QVERIFY(QTest::qWaitFor([&] { return !ladder->findChild<QWidget*>("Top1")->isHidden(); }, kWait));
    QVERIFY(shownText(ladder->findChild<QWidget*>("Top1"), "Name").contains(kPlayer));
    QVERIFY(ladder->findChild<QWidget*>("Top2")->isHidden());
    QTest::mouseClick(ladder->findChild<QAbstractButton*>("LadderButton"), Qt::LeftButton);
    QWidget* list = lobby->findChild<QWidget*>("Ladder100");
    QVERIFY(QTest::qWaitFor([&] { return list->findChild<QWidget*>("Top1") != nullptr; }, kWait));
    QCOMPARE(shownText(list->findChild<QWidget*>("Top1"), "Top"), QStringLiteral("#001"));
    QVERIFY(shownText(list->findChild<QWidget*>("Top1"), "Level").contains("Level 1"));

    _menubar.reset();
    _services->frameClock().stop();
    _services.reset();
  }

 private:
  LocalServer _world;
  std::unique_ptr<GlobalServices> _services;
  std::unique_ptr<Menubar> _menubar;
};

QTEST_MAIN(RankingsNewsEndToEndTest)
#include "RankingsNewsEndToEndTest.moc"
