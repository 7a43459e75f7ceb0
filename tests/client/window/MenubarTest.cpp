/*
 * Drives the frame window with simulated keys, clicks, pointer moves and frame-clock steps, then
 * checks which panels are shown, which screen is current and what was signalled, stored or opened.
 * Each test builds its own FrameFixture and takes the Menubar and its services from it. Widgets
 * are reached by node path under "Mid/Screen", and the state of the panels is boiled down to a
 * list of names that is compared as a whole. Clicks and keys run the frame's handlers before the
 * helper call returns, so checks can follow directly; where the window system or the event loop
 * has a say, the tests flush or retry instead.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "FrameFixture.h"
#include "data/options/OptionsStore.h"
#include "data/users/Users.h"
#include "ingame/login/LogIn.h"
#include "platform/FrameClock.h"
#include "platform/NodePath.h"
#include "singletons/FileManager.h"
#include "singletons/Requests.h"
#include "singletons/LoggedUser.h"
#include "window/ExitGame.h"
#include "window/FrameControls.h"
#include "window/options/Options.h"
#include "window/scripts/TopBar.h"

namespace {

// The order here is the order in which shownPanels() reports, and QStringList comparison respects
// order. Expected lists must follow it: {"GameManual", "ResetAccount"} can match, the same two
// names swapped cannot. A panel left out of this list goes unnoticed by the comparisons.
const QStringList kPanels = {"FileDialog", "ExitGame",      "Options",        "ConfirmOptions", "GameManual",
                             "Surrender",  "ResetAccount",  "PasswordChanged", "MissionsListBar"};

QStringList shownPanels(const FrameFixture& fixture) {
  QStringList shown;
  for (const QString& name : kPanels) {
    // isHidden() tells whether the panel itself is hidden, whatever its parents do. isVisible()
    // would also turn false when the window or a layer above the panel is not shown.
    if (!fixture.panel(name)->isHidden()) shown << name;
  }
  return shown;
}

// Reaches the buttons inside HMenu. MenuButton, Forum and Discord sit directly under TopBar and
// are fetched by their full path instead.
QAbstractButton* topBarButton(Menubar& frame, const QString& name) {
  return node<QAbstractButton>(&frame, QStringLiteral("Mid/Screen/TopBar/HMenu/") + name);
}

// The path starts below Menus and may go deeper, as in "ExitGame/No" for a button inside the quit
// dialog.
QAbstractButton* panelButton(Menubar& frame, const QString& path) {
  return node<QAbstractButton>(&frame, QStringLiteral("Mid/Screen/Menus/") + path);
}

// Catches what the frame hands to the system browser.
class Browser : public QObject {
  Q_OBJECT
 public:
  // Holds schemes that must be refused as well as http and https. A refused link that slips
  // through then lands in the opened list and fails the test, rather than starting a program on
  // the desktop.
  static constexpr const char* kSchemes[] = {"http", "https", "javascript", "file", "ftp", "mailto"};
  Browser() {
    // The slot is looked up by its name at run time, so renaming open() without changing this
    // string would compile and catch nothing.
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  // URL handlers belong to the whole process, not to this object. They are taken back here so that
  // code running afterwards gets the platform's own handling again.
  ~Browser() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  QStringList opened;
 public slots:
  void open(const QUrl& url) { opened << url.toString(); }
};

// Puts a user and a session key straight into the session, without a log-in exchange. Both are set
// because the log-out test checks that both are cleared.
void logInSomeone(GlobalServices& globals) {
  LoggedUser& session = globals.loggedUser();
  session.current_user = globals.users().getUser(7, &session, &LoggedUser::update_user);
  session.sk = QStringLiteral("session-key");
}

}  // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data is called first and fills
// the rows for the slot of the same name without that ending, so the two must be renamed together.
class MenubarTest : public QObject {
  Q_OBJECT
 private slots:
  void nodePaths();
  void panelRules_data();
  void panelRules();
  void flagsSetTheirButtons_data();
  void flagsSetTheirButtons();
  void f5ReloadsTheScreenUnlessBlocked();
  void logoutShowsOnlyWithAUser();
  void logoutReturnsToTheLogInScreen();
  void logoutWithNobodyOnlyHides();
  void quitEndsTheRun();
  void outsideLinks_data();
  void outsideLinks();
  void surrenderYesIsSignalled();
  void dragFollowsThePointerWithoutAWindowManager();
  void missionsOpenWhenTheAnswerComes();
  void bannersShowOnceOnDisk();
  void quitDialogSaysWhatItsButtonsDo();
  void leavingFullScreenPutsTheWindowBack();
  void hotKeysReachTheFrameFromAFocusedField();
  void screensLieUnderThePanels();
  void theShippedHandHoldsOverLinks();
};

// Pins the node paths that other code relies on, and the state of a fresh frame that the other
// tests start from. Renaming or moving a widget in the tree shows up here first.
void MenubarTest::nodePaths() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  for (const char* path : {"Mid/Screen/TopBar/HMenu/GameManual", "Mid/Screen/TopBar/HMenu/Surrender",
                           "Mid/Screen/TopBar/HMenu/Refresh", "Mid/Screen/TopBar/HMenu/Close",
                           "Mid/Screen/TopBar/HMenu/Missions", "Mid/Screen/Menus/Options",
                           "Mid/Screen/Menus/ConfirmOptions", "Mid/Screen/Menus/GameManual",
                           "Mid/Screen/Menus/MissionsListBar/MarginContainer/MissionsPage",
                           "Mid/Screen/Menus/Surrender/SurrenderYes", "Mid/Screen/Menus/Surrender/SurrenderNo",
                           "Mid/Screen/Menus/ExitGame/Yes", "Mid/Screen/Menus/ExitGame/No",
                           "Mid/Screen/Menus/ExitGame/Logout", "Mid/Screen/Menus/ResetAccount",
                           "Mid/Screen/Menus/PasswordChanged", "Mid/Screen/Menus/FileDialog/CenterContainer/FileDialog"}) {
    // The path is passed as the message, so a failure names the missing node and not just the
    // line.
    QVERIFY2(findNode(&frame, QString::fromLatin1(path)) != nullptr, path);
  }
  // get_options() must hand out the very widget that stands in the tree, or flags set through it
  // would act on a different panel from the one shown.
  QCOMPARE(frame.get_options(), node<Options>(&frame, "Mid/Screen/Menus/Options"));
  QVERIFY(frame.isWindow());
  QVERIFY(frame.windowFlags().testFlag(Qt::FramelessWindowHint));
  QCOMPARE(frame.size(), QSize(Menubar::kDefaultWidth, Menubar::kDefaultHeight));
  // No panel is open at the start. The later comparisons count on this: whatever they find open
  // was opened by the test.
  QCOMPARE(shownPanels(fixture), QStringList());
  // The shipped pointers: the arrow over the window, the hand over its buttons.
  QCOMPARE(frame.cursor().shape(), Qt::BitmapCursor);
  // Both pointers are bitmaps and have the same shape value, so the hot spot is what tells them
  // apart: (2, 2) for the arrow and (11, 2) for the hand.
  QCOMPARE(frame.cursor().hotSpot(), QPoint(2, 2));
  QCOMPARE(topBarButton(frame, "Close")->cursor().hotSpot(), QPoint(11, 2));
}

// Each row gives the panels open beforehand, the screen's name, whether the options may open,
// whether F1 is blocked, the action, and the panels open afterwards. The action is a key name,
// "missions", "MenuButton", a path with a slash for a button inside a panel, or the name of a
// button in HMenu.
void MenubarTest::panelRules_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QString>("screen");
  QTest::addColumn<bool>("canOpen");
  QTest::addColumn<bool>("f1Blocked");
  QTest::addColumn<QString>("action");
  QTest::addColumn<QStringList>("after");

  const QStringList all = {"FileDialog", "ExitGame",     "Options",         "ConfirmOptions", "GameManual",
                           "Surrender",  "ResetAccount", "PasswordChanged", "MissionsListBar"};
  // Of the nine open panels Esc closes seven. The confirmation and the missions list are not in
  // its reach, and the options do not open, because Esc had something to close.
  QTest::newRow("Esc hides every panel of its row") << all << "LogIn" << true << false << "Esc"
                                                    << QStringList{"ConfirmOptions", "MissionsListBar"};
  // The missions list does not count as something to close, so Esc goes on to open the options,
  // and opening them hides the list.
  QTest::newRow("Esc with only missions opens the options") << QStringList{"MissionsListBar"} << "Lobby" << true
                                                            << false << "Esc" << QStringList{"Options"};
  // The same way through Esc as in the row before, but with the options locked nothing opens.
  QTest::newRow("Esc with nothing open, options locked") << QStringList{} << "Main" << false << true << "Esc"
                                                         << QStringList{};
  QTest::newRow("Esc leaves the confirmation counting") << QStringList{"Options", "ConfirmOptions"} << "Lobby"
                                                        << true << false << "Esc" << QStringList{"ConfirmOptions"};
  // The counterpart of the missions-only row: Esc closes the quit dialog and stops there, so the
  // missions list stays and the options stay shut.
  QTest::newRow("Esc leaves missions under the quit dialog") << QStringList{"ExitGame", "MissionsListBar"} << "Lobby"
                                                             << true << false << "Esc"
                                                             << QStringList{"MissionsListBar"};
  QTest::newRow("F1 while blocked") << QStringList{"ExitGame"} << "Main" << false << true << "F1"
                                    << QStringList{"ExitGame"};
  // Opening the manual clears the quit dialog, options, surrender and missions, but not
  // ResetAccount. PasswordChanged likewise survives in the next row.
  QTest::newRow("F1 opens the manual") << QStringList{"ExitGame", "Options", "Surrender", "MissionsListBar", "ResetAccount"}
                                       << "LogIn" << true << false << "F1"
                                       << QStringList{"GameManual", "ResetAccount"};
  QTest::newRow("F1 hides the open manual") << QStringList{"GameManual", "PasswordChanged"} << "LogIn" << true
                                            << false << "F1" << QStringList{"PasswordChanged"};
  QTest::newRow("Game manual button") << QStringList{"ExitGame", "Options", "Surrender", "MissionsListBar"} << "Lobby"
                                      << true << false << "GameManual" << QStringList{"GameManual"};
  // Outside BattleScene F2 does nothing at all: the open manual is not closed either.
  QTest::newRow("F2 outside battle") << QStringList{"GameManual"} << "Lobby" << true << false << "F2"
                                     << QStringList{"GameManual"};
  // FileDialog stays open under the surrender question. It comes first in the expected list
  // because it comes first in kPanels, not because it was opened first.
  QTest::newRow("F2 in battle opens surrender")
      << QStringList{"ExitGame", "Options", "GameManual", "MissionsListBar", "FileDialog"} << "BattleScene" << true
      << false << "F2" << QStringList{"FileDialog", "Surrender"};
  QTest::newRow("F2 in battle hides surrender") << QStringList{"Surrender"} << "BattleScene" << true << false << "F2"
                                                << QStringList{};
  QTest::newRow("Surrender button outside battle") << QStringList{"GameManual"} << "LogIn" << true << false
                                                   << "Surrender" << QStringList{"GameManual"};
  // The surrender panel is closed by the second press, and the manual goes with it. A toggle that
  // closes still clears the other panels.
  QTest::newRow("Surrender button in battle toggles") << QStringList{"Surrender", "GameManual"} << "BattleScene"
                                                      << true << false << "Surrender" << QStringList{};
  // F4 toggles the quit dialog, so the dialog must start hidden for this row to show the opening
  // half. The row after it starts with the dialog shown and ends with nothing.
  QStringList allButQuit = all;
  allButQuit.removeAll("ExitGame");
  QTest::newRow("F4 opens the quit dialog")
      << allButQuit << "Lobby" << true << false << "F4" << QStringList{"ExitGame", "MissionsListBar"};
  QTest::newRow("F4 hides the quit dialog") << QStringList{"ExitGame"} << "Lobby" << true << false << "F4"
                                            << QStringList{};
  // Unlike F4, the Close button does not toggle: the quit dialog is already open here and is still
  // open afterwards.
  QTest::newRow("Close button") << all << "BattleScene" << true << false << "Close"
                                << QStringList{"ExitGame", "MissionsListBar"};
  // Yes closes the surrender question and the four panels around it. ResetAccount remains, as it
  // does when the manual opens by F1.
  QTest::newRow("Surrender Yes") << QStringList{"ExitGame", "Options", "Surrender", "GameManual", "MissionsListBar", "ResetAccount"}
                                 << "BattleScene" << true << false << "Surrender/SurrenderYes"
                                 << QStringList{"ResetAccount"};
  QTest::newRow("Surrender No") << QStringList{"ExitGame", "Options", "Surrender", "GameManual", "MissionsListBar"}
                                << "BattleScene" << true << false << "Surrender/SurrenderNo" << QStringList{};
  // The missions list arrives by itself, possibly while other panels are open, and takes their
  // place. ResetAccount again stays.
  QTest::newRow("missions answer arrived") << QStringList{"ExitGame", "Options", "Surrender", "GameManual", "ResetAccount"}
                                           << "Lobby" << true << false << "missions"
                                           << QStringList{"ResetAccount", "MissionsListBar"};
  QTest::newRow("quit dialog No") << QStringList{"ExitGame", "MissionsListBar"} << "Lobby" << true << false
                                  << "ExitGame/No" << QStringList{"MissionsListBar"};
  QTest::newRow("options button opens") << QStringList{"ExitGame", "Surrender", "GameManual", "MissionsListBar"}
                                        << "Lobby" << true << false << "MenuButton" << QStringList{"Options"};
  QTest::newRow("options button closes") << QStringList{"Options"} << "Lobby" << true << false << "MenuButton"
                                         << QStringList{};
  // A refused opening must have no side effect: the options stay shut and the manual is not closed
  // for them.
  QTest::newRow("options button while locked") << QStringList{"GameManual"} << "Main" << false << true
                                               << "MenuButton" << QStringList{"GameManual"};
}

// Brings the frame into the row's state, performs the one action and compares the whole set of
// open panels, so a panel closed or opened by mistake fails as well as one that was forgotten.
void MenubarTest::panelRules() {
  QFETCH(QStringList, before);
  QFETCH(QString, screen);
  QFETCH(bool, canOpen);
  QFETCH(bool, f1Blocked);
  QFETCH(QString, action);
  QFETCH(QStringList, after);

  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  // The screen and the flags come first and the panels last, so that the panels in `before` are
  // exactly what the action meets.
  fixture.openPlainScreen(screen);
  frame.get_options()->set_can_open(canOpen);
  frame._f1_set(f1Blocked);
  // The panels are shown directly and not through their buttons. The buttons' handlers would close
  // one panel while opening another, and rows that start with many open could not be set up.
  for (const QString& name : before) fixture.panel(name)->show();

  const QMap<QString, Qt::Key> keys = {
      {"Esc", Qt::Key_Escape}, {"F1", Qt::Key_F1}, {"F2", Qt::Key_F2}, {"F4", Qt::Key_F4}, {"F5", Qt::Key_F5}};
  if (keys.contains(action)) {
    // The key goes to the native window and not to a chosen widget, so it takes the same way
    // through focus and event delivery as a key from the keyboard.
    QTest::keyClick(frame.windowHandle(), keys[action]);
  } else if (action == "missions") {
    // Calls the handler that opens the list, without a request or a user. How a click leads there
    // is covered by missionsOpenWhenTheAnswerComes().
    frame._on_Missions_pressed_done();
  } else if (action == "MenuButton") {
    node<QAbstractButton>(&frame, "Mid/Screen/TopBar/MenuButton")->click();
  } else if (action.contains('/')) {
    // The slash decides the place: "Surrender" is the button in the top bar,
    // "Surrender/SurrenderYes" the one inside the panel.
    panelButton(frame, action)->click();
  } else {
    topBarButton(frame, action)->click();
  }
  QCOMPARE(shownPanels(fixture), after);
}

// The flag column holds the number of the function key, which flagsSetTheirButtons() uses to pick
// the setter and getter.
void MenubarTest::flagsSetTheirButtons_data() {
  QTest::addColumn<int>("flag");
  QTest::addColumn<QString>("button");
  QTest::newRow("f1_blocked") << 1 << "GameManual";
  QTest::newRow("f2_blocked") << 2 << "Surrender";
  QTest::newRow("f5_blocked") << 5 << "Refresh";
}

void MenubarTest::flagsSetTheirButtons() {
  QFETCH(int, flag);
  QFETCH(QString, button);
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  // A fresh frame has the three flags set while the row's button is still enabled. The starting
  // values are not carried over to the buttons; a call of the setter is what does that.
  QVERIFY(frame.f1_blocked() && frame.f2_blocked() && frame.f5_blocked());
  QVERIFY(topBarButton(frame, button)->isEnabled());
  // Exactly one setter runs for a row: flag 2, for example, calls _f2_set() and passes the other
  // two lines by.
  auto set = [&](bool value) {
    if (flag == 1) frame._f1_set(value);
    if (flag == 2) frame._f2_set(value);
    if (flag == 5) frame._f5_set(value);
  };
  auto get = [&] { return flag == 1 ? frame.f1_blocked() : flag == 2 ? frame.f2_blocked() : frame.f5_blocked(); };
  set(false);
  QVERIFY(!get());
  QVERIFY(topBarButton(frame, button)->isEnabled());
  set(true);
  QVERIFY(get());
  QVERIFY(!topBarButton(frame, button)->isEnabled());
}

// Follows the reload by the number of screens built: 1 after opening, still 1 after a blocked F5,
// 2 after a free one, 3 after the button and 4 after the last key press. The blocked click at the
// end must leave it at 4.
void MenubarTest::f5ReloadsTheScreenUnlessBlocked() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  fixture.openPlainScreen("Lobby");
  // A QPointer turns null when its widget is destroyed, which lets the test see that the replaced
  // screen is really freed and not merely hidden.
  QPointer<QWidget> first = frame.currentScreen();
  QTest::keyClick(frame.windowHandle(), Qt::Key_F5);
  QCOMPARE(fixture.screensBuilt(), 1);

  frame._f5_set(false);
  QTest::keyClick(frame.windowHandle(), Qt::Key_F5);
  QCOMPARE(fixture.screensBuilt(), 2);
  QVERIFY(frame.currentScreen() != first);
  QCOMPARE(frame.currentScreen()->objectName(), QStringLiteral("Lobby"));
  // Objects given to deleteLater() wait for the event loop, which does not run here. Sending the
  // pending deletions by hand lets the old screen go before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(first.isNull());

  topBarButton(frame, "Refresh")->click();
  QCOMPARE(fixture.screensBuilt(), 3);

  // A held key repeats nothing; Esc acts on release only.
  QTest::keyPress(frame.windowHandle(), Qt::Key_F5);
  // The reload belongs to the press: the count goes from 3 to 4 here, and the release adds
  // nothing.
  QCOMPARE(fixture.screensBuilt(), 4);
  QTest::keyRelease(frame.windowHandle(), Qt::Key_F5);
  QCOMPARE(fixture.screensBuilt(), 4);

  frame._f5_set(true);
  // Setting the flag has disabled the button, and a disabled button ignores click(). Enabling it
  // by hand lets the click through, which proves that the handler checks the flag itself.
  topBarButton(frame, "Refresh")->setEnabled(true);
  topBarButton(frame, "Refresh")->click();
  QCOMPARE(fixture.screensBuilt(), 4);
}

// Opens the quit dialog twice, first with nobody and then with a user, by two different ways. The
// Logout button must be decided afresh at each opening, not once when the dialog is built.
void MenubarTest::logoutShowsOnlyWithAUser() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  QAbstractButton* logout = panelButton(frame, "ExitGame/Logout");
  topBarButton(frame, "Close")->click();
  QVERIFY(logout->isHidden());
  // The dialog must be closed before F4 is pressed, since F4 toggles and would otherwise hide it.
  panelButton(frame, "ExitGame/No")->click();
  logInSomeone(fixture.globals());
  QTest::keyClick(frame.windowHandle(), Qt::Key_F4);
  QVERIFY(!fixture.panel("ExitGame")->isHidden());
  QVERIFY(!logout->isHidden());
}

void MenubarTest::logoutReturnsToTheLogInScreen() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  GlobalServices& globals = fixture.globals();
  fixture.openPlainScreen("BattleScene");
  // Turned on beforehand so that the log-out has something to turn off; the checks below would
  // otherwise prove nothing about it.
  globals.optionsStore().setAutologin(true);
  logInSomeone(globals);
  topBarButton(frame, "Close")->click();
  panelButton(frame, "ExitGame/Logout")->click();

  QCOMPARE(globals.loggedUser().current_user, nullptr);
  QVERIFY(!globals.loggedUser().sk.has_value());
  QVERIFY(!globals.optionsStore().autologin());
  // The change must also be in what the file manager reads back, not just in the store that holds
  // the options in memory.
  QVERIFY(globals.fileManager().readOptions()["autologin"] == wire::Json(false));
  // The cast demands the real LogIn screen; a plain screen that merely carries its name would give
  // null.
  QVERIFY(qobject_cast<LogIn*>(frame.currentScreen()) != nullptr);
  QVERIFY(fixture.panel("ExitGame")->isHidden());
}

// The Logout button is hidden when nobody is logged in, but click() works on a hidden button as
// long as it is enabled. The handler must cope: the same screen object stays and the dialog
// closes.
void MenubarTest::logoutWithNobodyOnlyHides() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  fixture.openPlainScreen("Lobby");
  QWidget* screen = frame.currentScreen();
  topBarButton(frame, "Close")->click();
  panelButton(frame, "ExitGame/Logout")->click();
  QCOMPARE(frame.currentScreen(), screen);
  QVERIFY(fixture.panel("ExitGame")->isHidden());
  // With no user, logging out writes nothing: the key is absent, which is different from being
  // stored as false.
  QCOMPARE(fixture.globals().fileManager().readOptions().contains("autologin"), false);
}

void MenubarTest::quitEndsTheRun() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  fixture.openPlainScreen("Lobby");
  QPointer<QWidget> screen = frame.currentScreen();
  // Saving gives an empty optional on failure, so it is tested before it is dereferenced. The file
  // must exist now, or its absence after quitting would say nothing.
  const std::optional<QString> video = fixture.globals().fileManager().saveTempFile("clip", QByteArray("ogg"));
  QVERIFY(video && QFile::exists(*video));
  topBarButton(frame, "Close")->click();
  panelButton(frame, "ExitGame/Yes")->click();
  // No deferred deletions are flushed here, unlike in the F5 test: the screen must already be gone
  // when click() returns.
  QVERIFY(screen.isNull());
  QVERIFY(!frame.isVisible());
  QVERIFY(!QFile::exists(*video));
}

// manualShown decides where the link comes from: false takes it from the settings, true from the
// manual's items 21 and 22. In each row the two sources differ, so a link from the wrong one is
// noticed. An empty last column means that nothing may be opened.
void MenubarTest::outsideLinks_data() {
  QTest::addColumn<bool>("manualShown");
  QTest::addColumn<QString>("forumSetting");
  QTest::addColumn<QString>("forumItem");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("opened");

  const QString boards = "https://boards.triad.test/";
  QTest::newRow("Forum before the log-in screen") << false << boards << "https://moons.test/f" << "Forum" << boards;
  // The expected link comes from the fixture's test settings, because a row overrides the forum
  // setting alone.
  QTest::newRow("Discord before the log-in screen") << false << boards << "https://moons.test/f" << "Discord"
                                                    << "https://chat.triad.test/join";
  QTest::newRow("Forum from manual item 22") << true << boards << "https://moons.test/f" << "Forum"
                                             << "https://moons.test/f";
  QTest::newRow("Discord from manual item 21") << true << boards << "https://moons.test/f" << "Discord"
                                               << "http://chat.moons.test/";
  // The manual's text and the settings are both checked for their scheme: the last four rows put a
  // refused one in each source, and the browser must receive nothing.
  QTest::newRow("script link in the manual") << true << boards << "javascript:alert(1)" << "Forum" << "";
  QTest::newRow("file link in the manual") << true << boards << "file:///etc/passwd" << "Forum" << "";
  QTest::newRow("ftp link in the settings") << false << "ftp://boards.triad.test/" << "" << "Forum" << "";
  QTest::newRow("mail link in the settings") << false << "mailto:staff@triad.test" << "" << "Forum" << "";
}

void MenubarTest::outsideLinks() {
  QFETCH(bool, manualShown);
  QFETCH(QString, forumSetting);
  QFETCH(QString, forumItem);
  QFETCH(QString, button);
  QFETCH(QString, opened);

  ClientSettings settings = FrameFixture::testSettings();
  // The settings go into the fixture's constructor, so they have to be changed before it is built.
  settings.forumUrl = forumSetting;
  FrameFixture fixture(settings);
  fixture.loadManual("http://chat.moons.test/", forumItem);
  Browser browser;
  Menubar& frame = fixture.frame();
  // Whether the top bar's manual button is shown is what selects the source of the links, so the
  // test switches the button and not a flag.
  topBarButton(frame, "GameManual")->setVisible(manualShown);
  node<QAbstractButton>(&frame, "Mid/Screen/TopBar/" + button)->click();
  // An empty expectation has to become an empty list. A list holding one empty string has length 1
  // and would never equal a browser that received nothing.
  QCOMPARE(browser.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
}

void MenubarTest::surrenderYesIsSignalled() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  fixture.openPlainScreen("BattleScene");
  // The spy counts from its creation, so it stands before the first answer. No must leave it at 0
  // and Yes bring it to 1; one click must not signal twice.
  QSignalSpy surrendered(&frame, &Menubar::surrender_pressed);
  QTest::keyClick(frame.windowHandle(), Qt::Key_F2);
  QVERIFY(!fixture.panel("Surrender")->isHidden());
  panelButton(frame, "Surrender/SurrenderNo")->click();
  QCOMPARE(surrendered.count(), 0);
  topBarButton(frame, "Surrender")->click();
  panelButton(frame, "Surrender/SurrenderYes")->click();
  QCOMPARE(surrendered.count(), 1);
  QVERIFY(fixture.panel("Surrender")->isHidden());
}

// No mouse-move events are sent: the window follows QCursor::pos(), read at each step of the frame
// clock. Moving the pointer has no effect until the clock steps.
void MenubarTest::dragFollowsThePointerWithoutAWindowManager() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  TopBar* bar = frame.topBar();
  frame.move(100, 80);
  // A simulated press carries its own position and leaves the real pointer where it was. The
  // pointer is therefore put on the same spot first, so that the drag starts from where the press
  // says.
  QCursor::setPos(frame.mapToGlobal(QPoint(400, 15)));
  const QPoint start = frame.pos();
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(400, 15));
  QVERIFY(bar->following());

  QCursor::setPos(QCursor::pos() + QPoint(30, 20));
  fixture.globals().frameClock().step(1.0 / 60);
  QCOMPARE(frame.pos(), start + QPoint(30, 20));
  QCursor::setPos(QCursor::pos() + QPoint(-5, 7));
  fixture.globals().frameClock().step(1.0 / 60);
  // The moves add up: (30, 20) and then (-5, 7) give (25, 27) from the start. An error that grows
  // from step to step would show in this second move.
  QCOMPARE(frame.pos(), start + QPoint(25, 27));

  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(400, 15));
  QVERIFY(!bar->following());
  // After the release the pointer moves on by (50, 50) and the clock steps once more, yet the
  // window keeps its place.
  QCursor::setPos(QCursor::pos() + QPoint(50, 50));
  fixture.globals().frameClock().step(1.0 / 60);
  QCOMPARE(frame.pos(), start + QPoint(25, 27));
}

void MenubarTest::screensLieUnderThePanels() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  fixture.openPlainScreen("Lobby");
  QWidget* screen = frame.currentScreen();
  // Forces the pending layout now, so that the geometry used below is final without waiting for
  // the event loop.
  frame.layout()->activate();
  QWidget* menus = node<QWidget>(&frame, "Mid/Screen/Menus");
  const QPoint middle = menus->rect().center();
  // With no panel open the layer lets the pointer through. childAt() skips widgets with this
  // attribute, so the point hits the screen beneath.
  QCOMPARE(menus->testAttribute(Qt::WA_TransparentForMouseEvents), true);
  QCOMPARE(frame.childAt(frame.mapFromGlobal(menus->mapToGlobal(QPoint(5, 5)))), screen);

  QWidget* options = fixture.panel("Options");
  options->show();
  // With a panel open the layer must take the pointer, and its mask limits it to the panel. The
  // corner stays outside the mask, so a point at (5, 5) still reaches the screen.
  QVERIFY(!menus->testAttribute(Qt::WA_TransparentForMouseEvents));
  QVERIFY(menus->mask().contains(options->geometry().center()));
  QVERIFY(!menus->mask().contains(QPoint(2, 2)));
  QCOMPARE(frame.childAt(frame.mapFromGlobal(menus->mapToGlobal(QPoint(5, 5)))), screen);
  // The middle may fall on a child of the options or on their bare surface. isAncestorOf() is
  // false for the widget itself, hence the second comparison.
  QVERIFY(options->isAncestorOf(frame.childAt(frame.mapFromGlobal(menus->mapToGlobal(middle)))) ||
          frame.childAt(frame.mapFromGlobal(menus->mapToGlobal(middle))) == options);

  // A dialog dims everything under it, the options included, and takes the pointer there.
  QWidget* quit = fixture.panel("ExitGame");
  quit->show();
  auto* backdrop = menus->findChild<QWidget*>("Backdrop");
  QVERIFY(backdrop != nullptr && !backdrop->isHidden());
  QCOMPARE(backdrop->geometry(), menus->rect());
  QVERIFY(menus->mask().contains(QPoint(2, 2)));
  QCOMPARE(frame.childAt(frame.mapFromGlobal(menus->mapToGlobal(QPoint(5, 5)))), backdrop);
  // The order of children() is the stacking order, later ones on top. The backdrop has to lie
  // between the two: above the options to dim them, below the quit dialog to leave it usable.
  const QObjectList& stack = menus->children();
  QVERIFY(stack.indexOf(options) < stack.indexOf(backdrop) && stack.indexOf(backdrop) < stack.indexOf(quit));
  // Closing the dialog takes the backdrop away and shrinks the mask back to the options, so the
  // corner belongs to the screen again.
  quit->hide();
  QVERIFY(backdrop->isHidden());
  QVERIFY(!menus->mask().contains(QPoint(2, 2)));
}

// A click on Missions only sends a request, and without a user not even that. The list opens when
// the user object reports cnmupdated.
void MenubarTest::missionsOpenWhenTheAnswerComes() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  GlobalServices& globals = fixture.globals();
  fixture.openPlainScreen("Lobby");
  const int queued = globals.requests().queued(Requests::Pool::Server);
  topBarButton(frame, "Missions")->click();
  QCOMPARE(globals.requests().queued(Requests::Pool::Server), queued);

  logInSomeone(globals);
  // Counted afresh after the log-in, so that a request queued by fetching the user is not mistaken
  // for one from the button.
  const int withUser = globals.requests().queued(Requests::Pool::Server);
  fixture.panel("GameManual")->show();
  topBarButton(frame, "Missions")->click();
  topBarButton(frame, "Missions")->click();
  // Two clicks queue two requests; they are not merged. The list is still hidden, because no
  // answer has come.
  QCOMPARE(globals.requests().queued(Requests::Pool::Server), withUser + 2);
  QVERIFY(fixture.panel("MissionsListBar")->isHidden());

  // Invoking cnmupdated by name plays the arrival of the answer. The manual opened above must give
  // way to the list.
  QMetaObject::invokeMethod(globals.loggedUser().current_user.get(), "cnmupdated");
  QCOMPARE(shownPanels(fixture), QStringList{"MissionsListBar"});
  fixture.panel("MissionsListBar")->hide();
  // The list opens again after being hidden, so the reaction is not used up by the first answer.
  QMetaObject::invokeMethod(globals.loggedUser().current_user.get(), "cnmupdated");
  QCOMPARE(shownPanels(fixture), QStringList{"MissionsListBar"});
}

// The two banners load at different moments. The surrender banner is picked up by a clock step
// once the file exists, while the quit banner waits for finished_loading().
void MenubarTest::bannersShowOnceOnDisk() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  auto* surrenderBanner = node<QLabel>(&frame, "Mid/Screen/Menus/Surrender/Banner");
  auto* quitBanner = node<QLabel>(&frame, "Mid/Screen/Menus/ExitGame/Banner");
  FrameClock& clock = fixture.globals().frameClock();
  clock.step(1.0 / 60);
  QVERIFY(surrenderBanner->pixmap().isNull());

  const QString path = fixture.globals().fileManager().getAssetPath("banners");
  QImage picture(420, 110, QImage::Format_ARGB32);
  picture.fill(Qt::darkRed);
  // The format is named because the path has no extension from which Qt could choose one.
  QVERIFY(picture.save(path, "PNG"));
  clock.step(1.0 / 60);
  QCOMPARE(surrenderBanner->pixmap().size(), QSize(420, 110));
  QVERIFY(quitBanner->pixmap().isNull());
  frame.exitGame()->finished_loading();
  QCOMPARE(quitBanner->pixmap().size(), QSize(420, 110));
}

// Without a player there is no Log out, and no word about it; no room is kept for a banner
// that is not there yet.
void MenubarTest::quitDialogSaysWhatItsButtonsDo() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  QWidget* quit = fixture.panel("ExitGame");
  auto* hint = node<QLabel>(&frame, "Mid/Screen/Menus/ExitGame/Hint");
  QWidget* banner = node<QWidget>(&frame, "Mid/Screen/Menus/ExitGame/Banner");
  topBarButton(frame, "Close")->click();
  QVERIFY(!quit->isHidden());
  QCOMPARE(hint->text(), QStringLiteral("Quit closes Triad."));
  QVERIFY(panelButton(frame, "ExitGame/Logout")->isHidden());
  QVERIFY(banner->isHidden());
  QVERIFY(node<QWidget>(&frame, "Mid/Screen/Menus/Surrender/Banner")->isHidden());
  QTest::keyClick(frame.windowHandle(), Qt::Key_F4);
  QVERIFY(quit->isHidden());

  // The hint must be rebuilt at each opening: the dialog was first opened with nobody, and its
  // text has to change now that there is a user.
  logInSomeone(fixture.globals());
  QTest::keyClick(frame.windowHandle(), Qt::Key_F4);
  QCOMPARE(hint->text(), QStringLiteral("Quit closes Triad. Log out takes you back to the log-in screen."));
  QVERIFY(!panelButton(frame, "ExitGame/Logout")->isHidden());
  // The dialog takes the keyboard, on Stay; Tab stays among its buttons.
  QCOMPARE(QApplication::focusWidget(), panelButton(frame, "ExitGame/No"));
  // Four presses are more than the three buttons Yes, No and Logout, so the focus has to wrap
  // round inside the dialog instead of passing to the screen below.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(frame.windowHandle(), Qt::Key_Tab);
    QVERIFY(quit->isAncestorOf(QApplication::focusWidget()));
  }
  QTest::keyClick(frame.windowHandle(), Qt::Key_Escape);
  QVERIFY(quit->isHidden());
}

void MenubarTest::leavingFullScreenPutsTheWindowBack() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  const QRect place(QPoint(37, 21), QSize(1040, 650));
  frame.resize(place.size());
  frame.move(place.topLeft());
  // The window system may apply a move or a resize late, so geometry and full-screen state are
  // polled with the QTRY macros instead of being compared once.
  QTRY_COMPARE(frame.geometry(), place);
  // Despite its name the Maximize button switches to full screen; a second click leaves it again.
  topBarButton(frame, "Maximize")->click();
  QTRY_VERIFY(frame.isFullScreen());
  topBarButton(frame, "Maximize")->click();
  QTRY_VERIFY(!frame.isFullScreen());
  QTRY_COMPARE(frame.geometry(), place);

  // The same through the options' Fullscreen box, kept and then unticked.
  Options* options = frame.get_options();
  options->set_can_open(true);
  frame._on_MenuButton_pressed();
  const QRect chosen = frame.geometry();
  // Moves the window by (-41, 17) so that the place to return to differs from the first half of
  // the test. Coming back to the older place would mean that the position had been remembered too
  // early.
  frame.move(chosen.topLeft() + QPoint(-41, 17));
  const QRect dragged = frame.geometry();
  QTRY_COMPARE(frame.geometry(), dragged);
  // Sets the box to the wanted state and goes through both confirmations. The menu button toggles
  // the options, so it is pressed just when they are hidden, and the box is clicked just when its
  // state differs.
  const auto applyFullscreen = [&](bool on) {
    if (options->isHidden()) frame._on_MenuButton_pressed();
    auto* box = options->findChild<QAbstractButton*>("Fullscreen");
    if (box->isChecked() != on) box->click();
    options->findChild<QAbstractButton*>("Apply")->click();
    panelButton(frame, "ConfirmOptions/CONFIRM")->click();
  };
  applyFullscreen(true);
  QTRY_VERIFY(frame.isFullScreen());
  applyFullscreen(false);
  QTRY_VERIFY(!frame.isFullScreen());
  QTRY_COMPARE(frame.geometry(), dragged);
}

void MenubarTest::hotKeysReachTheFrameFromAFocusedField() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  // Registers a screen by name with a function that builds it. The new widget is made a child of
  // the host, which therefore owns it.
  frame.screens().add("Field", [](FrameControls&, QWidget* host) -> QWidget* {
    auto* field = new QLineEdit(host);
    field->setObjectName("Field");
    return field;
  });
  frame.changeScreen("Field");
  // Keyboard focus takes effect in an active window, so the window is activated before the field
  // asks for it.
  frame.activateWindow();
  frame.currentScreen()->setFocus();
  // A line edit sees the keys first when it has the focus. F4 and Esc must still reach the frame
  // and open and close the quit dialog.
  QTest::keyClick(frame.windowHandle(), Qt::Key_F4);
  QCOMPARE(shownPanels(fixture), QStringList{"ExitGame"});
  QTest::keyClick(frame.windowHandle(), Qt::Key_Escape);
  QCOMPARE(shownPanels(fixture), QStringList{});
}

// Over a link of a rich-text label Qt sets its own pointing hand; the shipped one takes its place.
void MenubarTest::theShippedHandHoldsOverLinks() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  frame.screens().add("Links", [](FrameControls&, QWidget* host) -> QWidget* {
    auto* label = new QLabel(host);
    label->setObjectName("Links");
    label->setAlignment(Qt::AlignCenter);
    // Forty wide letters, centred, make the link cover the middle of the label as well as the
    // point 40 pixels to its left, the two places visited below.
    label->setText(QStringLiteral("<a href=\"https://moons.test/\">%1</a>").arg(QString(40, QChar(u'W'))));
    return label;
  });
  frame.changeScreen("Links");
  auto* label = qobject_cast<QLabel*>(frame.currentScreen());
  frame.layout()->activate();
  QTest::mouseMove(label, QPoint(label->width() / 2 - 40, label->height() / 2));
  QTest::mouseMove(label, QPoint(label->width() / 2, label->height() / 2));
  // Qt sets a cursor of the label's own once the pointer is over a link. Waiting for the attribute
  // makes sure that this has happened before the shape is checked.
  QTRY_VERIFY(label->testAttribute(Qt::WA_SetCursor));
  // Qt's own hand would have the shape PointingHandCursor. A bitmap with the hot spot (11, 2) is
  // the hand that nodePaths() finds on the buttons.
  QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
  QCOMPARE(label->cursor().hotSpot(), QPoint(11, 2));
}

// Supplies a main() with a QApplication, which widgets need. The include after it brings in the
// meta-object code for the Q_OBJECT classes defined in this .cpp; without it the program would not
// link.
QTEST_MAIN(MenubarTest)
#include "MenubarTest.moc"
