// The window frame against the real triad-server: the run starts on the loading screen
// inside the frame, which hands over to the log-in screen; the log-in screen sets the frame
// up, F5 builds it anew, and the Forum button then opens the catalog's address.
#include <QAbstractButton>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

#include <memory>

#include "TestServices.h"
#include "ingame/loading/Main.h"
#include "LocalServer.h"
#include "ingame/Screens.h"
#include "ingame/login/LogIn.h"
#include "platform/FrameClock.h"
#include "platform/NodePath.h"
#include "singletons/GlobalServices.h"
#include "window/Menubar.h"
#include "window/ExitGame.h"
#include "window/manual/GameManual.h"
#include "window/options/Options.h"

namespace {

constexpr int kWait = 30000;  // ms; a bound on waiting, never a measure

// While it lives, https addresses opened anywhere in the process land in opened instead of a real
// browser; other schemes still go to the desktop.
class Browser : public QObject {
  Q_OBJECT
 public:
  // Qt calls the handler by name through the meta-object, so "open" must stay a slot that takes
  // one QUrl.
  Browser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
  ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
  QStringList opened;
 public slots:
  void open(const QUrl& url) { opened << url.toString(); }
};

// path is relative to the top bar: "HMenu/Refresh" is looked up as
// "Mid/Screen/TopBar/HMenu/Refresh".
QAbstractButton* topBarButton(Menubar& frame, const QString& path) {
  return node<QAbstractButton>(&frame, QStringLiteral("Mid/Screen/TopBar/") + path);
}

}  // namespace

class FrameEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void loadingHandsOverToTheLogInScreenInsideTheFrame();
  void cleanupTestCase() { _world.server.stop(); }

 private:
  LocalServer _world;
};

void FrameEndToEndTest::initTestCase() {
  const QString problem = _world.start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void FrameEndToEndTest::loadingHandsOverToTheLogInScreenInsideTheFrame() {
  ClientSettings settings = TestServices::settingsFor(_world.server.baseUrl());
  // Differs from the forum address expected after the hand-over, so the two Forum clicks show
  // which address the button used each time.
  settings.forumUrl = QStringLiteral("https://boards.triad.test/");
  // Declared before the frame, and so destroyed after it.
  GlobalServices globals(settings, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  Menubar frame(gameScreens());
  frame.openLoadingScreen();
  frame.show();
  globals.frameClock().start();
  Browser browser;

  // No wait stands between opening the loading screen and these checks, so they see the frame
  // before the hand-over.
  QVERIFY(qobject_cast<Main*>(frame.currentScreen()) != nullptr);
  QVERIFY(frame.f1_blocked() && frame.f5_blocked());
  topBarButton(frame, "Forum")->click();
  QCOMPARE(browser.opened, QStringList{"https://boards.triad.test/"});

  QVERIFY(QTest::qWaitFor([&] { return qobject_cast<LogIn*>(frame.currentScreen()) != nullptr; }, kWait));
  QVERIFY(!frame.f1_blocked() && !frame.f5_blocked());
  QVERIFY(frame.get_options()->can_open());
  QVERIFY(topBarButton(frame, "HMenu/Surrender")->isHidden());
  QVERIFY(!topBarButton(frame, "HMenu/GameManual")->isHidden());
  QVERIFY(!topBarButton(frame, "HMenu/Refresh")->isHidden());

  // The rebuilt screen is a LogIn too, so its type alone would not show a rebuild. The QPointer
  // turns null once the old widget is deleted, which may happen some time after the key press,
  // hence the wait.
  QPointer<QWidget> first = frame.currentScreen();
  // windowHandle() is null until the frame has a native window, so the frame must have been shown
  // before any key is sent this way.
  QTest::keyClick(frame.windowHandle(), Qt::Key_F5);
  QVERIFY(qobject_cast<LogIn*>(frame.currentScreen()) != nullptr);
  QVERIFY(QTest::qWaitFor([&] { return first.isNull(); }, kWait));

  topBarButton(frame, "Forum")->click();
  topBarButton(frame, "Discord")->click();
  // opened is never cleared: the first entry is still the click made on the loading screen.
  QCOMPARE(browser.opened, (QStringList{"https://boards.triad.test/", "https://community.triad.example/forum/",
                                        "https://community.triad.example/chat/invite/triad"}));

  QTest::keyClick(frame.windowHandle(), Qt::Key_F1);
  QVERIFY(!frame.gameManual()->isHidden());
  QTest::keyClick(frame.windowHandle(), Qt::Key_F4);
  QVERIFY(frame.gameManual()->isHidden());
  QVERIFY(!frame.exitGame()->isHidden());
  // No player logs in during this run, so the exit dialog is expected to offer no log-out.
  QVERIFY(node<QWidget>(&frame, "Mid/Screen/Menus/ExitGame/Logout")->isHidden());
  globals.frameClock().stop();
}

QTEST_MAIN(FrameEndToEndTest)
#include "FrameEndToEndTest.moc"
