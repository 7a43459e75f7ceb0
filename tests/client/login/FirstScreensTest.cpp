// The log-in screen as a new player meets it inside the shown window frame: the window keeps
// the size the options chose whatever a message shows; a rebuilt screen (F5, Log out) looks
// like its first opening; the text-entry box opens only when the player focuses a field; a
// new attempt clears the last one's message; registration and log-in work with the keyboard
// alone.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "LoginFixture.h"
#include "platform/NodePath.h"
#include "singletons/FileManager.h"
#include "singletons/LoggedUser.h"
#include "window/TextEntryBox.h"

namespace {

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure

// The window sizes of the options' "screenResolution" table.
const QSize kSizes[] = {{912, 570},   {1040, 650},  {1168, 730},  {1296, 810},  {1424, 890}, {1552, 970},
                        {1680, 1050}, {1808, 1130}, {1936, 1210}, {2448, 1530}, {3728, 2330}};

void storeOptions(LoginFixture& fixture, const wire::Json& changes) {
  wire::Json options = FileManager::default_options();
  for (const auto& [key, value] : changes.items()) options[key] = value;
  fixture.services().fileManager().saveOptions(options);
}

QWindow* windowOf(LoginFixture& fixture) { return fixture.menubar().windowHandle(); }

// A key as the player presses it: through the window, to whatever has the focus.
void key(LoginFixture& fixture, Qt::Key pressed) { QTest::keyClick(windowOf(fixture), pressed); }

void typeKeys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

QWidget* frameNode(LoginFixture& fixture, const char* path) {
  return node<QWidget>(&fixture.menubar(), QString::fromLatin1(path));
}

void click(QWidget* button) {
  QVERIFY(button != nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

// The colours the screen shows: the panel's own colour above its title, a user name field's
// and the Registration button's.
struct Look {
  QRgb panel, field, button;
  bool operator==(const Look&) const = default;
};

Look lookOf(LoginFixture& fixture) {
  const auto at = [](QWidget* widget, QPoint point) { return widget->grab().toImage().pixel(point); };
  QWidget* panel = fixture.find<QWidget>("Panel");
  QWidget* field = fixture.field("Username");
  QWidget* button = fixture.find<QWidget>("Registration");
  return {at(panel, {panel->width() / 2, 8}), at(field, {field->width() - 6, field->height() / 2}),
          at(button, {6, button->height() / 2})};
}

}  // namespace

class FirstScreensTest : public QObject {
  Q_OBJECT
 private slots:
  void everySizeOfTheTableOpensAtThatSize_data();
  void everySizeOfTheTableOpensAtThatSize();
  void messagesNeverChangeTheWindowSize_data();
  void messagesNeverChangeTheWindowSize();
  void rebuiltScreenLooksLikeItsFirstOpening();
  void textBoxStaysClosedAfterTheOptions_data();
  void textBoxStaysClosedAfterTheOptions();
  void newAttemptClearsTheLastMessage();
  void textBoxDimsTheScreen();
  void keyboardAloneLogsIn();
  void keyboardAloneRegisters();
};

void FirstScreensTest::everySizeOfTheTableOpensAtThatSize_data() {
  QTest::addColumn<int>("index");
  for (int index = 0; index < 11; ++index) QTest::addRow("%dx%d", kSizes[index].width(), kSizes[index].height()) << index;
}

void FirstScreensTest::everySizeOfTheTableOpensAtThatSize() {
  QFETCH(int, index);
  LoginFixture fixture;
  storeOptions(fixture, {{"screenResolution", index}});
  fixture.openInFrame();
  QCOMPARE(fixture.menubar().size(), kSizes[index]);
}

void FirstScreensTest::messagesNeverChangeTheWindowSize_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("registering");
  QTest::addColumn<QString>("registrationReply");  // what the server answers "rgzst/"
  QTest::addColumn<QString>("message");            // what the line shows (its words)
  for (const int index : {0, 1, 2}) {
    const QString size = QStringLiteral("%1x%2 ").arg(kSizes[index].width()).arg(kSizes[index].height());
    QTest::newRow(qPrintable(size + "empty Create Account")) << index << true << "" << "EMPTY USERNAME";
    QTest::newRow(qPrintable(size + "registration refused")) << index << true << "That name is taken by another player."
                                                             << "That name is taken";
    QTest::newRow(qPrintable(size + "invalid credentials")) << index << false << "" << "INVALID CREDENTIALS";
  }
}

// The screen absorbs the message: the window keeps its size, and the panel, whole, lies inside it.
void FirstScreensTest::messagesNeverChangeTheWindowSize() {
  QFETCH(int, index);
  QFETCH(bool, registering);
  QFETCH(QString, registrationReply);
  QFETCH(QString, message);
  LoginFixture fixture;
  fixture.answerLogin(200, "WRONG PASSWORD");
  fixture.answerRegistration(200, registrationReply.toStdString());
  storeOptions(fixture, {{"screenResolution", index}});
  fixture.openInFrame();
  Menubar& frame = fixture.menubar();
  QCOMPARE(frame.size(), kSizes[index]);

  QLabel* line = registering ? fixture.registerMessage() : fixture.loginMessage();
  QWidget* panel = fixture.find<QWidget>(registering ? "Register" : "Panel");
  if (registering) {
    fixture.press("Registration");
    if (!registrationReply.isEmpty()) {
      fixture.type("RegUsername", "Vela");
      fixture.type("RegPassword", "pw");
      fixture.type("RegConfirm", "pw");
    }
    fixture.press("RegisterAccount");
  } else {
    fixture.type("Username", "Vela");
    fixture.type("Password", "wrong");
    fixture.press("Login");
  }
  QTRY_VERIFY_WITH_TIMEOUT(!line->isHidden() && line->text().contains(message), kWait);
  QTest::qWait(50);  // the layouts settle
  QCOMPARE(frame.size(), kSizes[index]);
  const QRect inWindow(panel->mapTo(&frame, QPoint(0, 0)), panel->size());
  QVERIFY2(frame.rect().contains(inWindow), qPrintable(QStringLiteral("panel at %1,%2 %3x%4")
                                                           .arg(inWindow.x()).arg(inWindow.y())
                                                           .arg(inWindow.width()).arg(inWindow.height())));
  QVERIFY(panel->height() >= panel->minimumSizeHint().height());
}

// With colours of the player's own, the first opening, F5 and the return from Log out show the
// same colours, and F5 gives the window back the chosen size.
void FirstScreensTest::rebuiltScreenLooksLikeItsFirstOpening() {
  LoginFixture fixture;
  fixture.answerLogin(200, "12|key");
  storeOptions(fixture, {{"windowsColor", "5a1f3c"}, {"titlesColor", "ffe08a"}});
  fixture.openInFrame();
  const Look first = lookOf(fixture);
  QCOMPARE(QColor(first.panel), QColor(0x5a, 0x1f, 0x3c));

  fixture.menubar().resize(1000, 640);
  key(fixture, Qt::Key_F5);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::qWait(20);
  QCOMPARE(lookOf(fixture), first);
  QCOMPARE(fixture.menubar().size(), QSize(1168, 730));

  fixture.type("Username", "Vela");
  fixture.type("Password", "pw");
  fixture.press("Login");
  QTRY_VERIFY_WITH_TIMEOUT(fixture.services().loggedUser().current_user != nullptr, kWait);
  QPointer<LogIn> before = &fixture.screen();
  key(fixture, Qt::Key_F4);
  click(frameNode(fixture, "Mid/Screen/Menus/ExitGame/Logout"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(before.isNull());
  QTest::qWait(20);
  QCOMPARE(lookOf(fixture), first);
}

void FirstScreensTest::textBoxStaysClosedAfterTheOptions_data() {
  QTest::addColumn<QString>("closing");
  QTest::newRow("Close") << "Close";
  QTest::newRow("Keep") << "Keep";
  QTest::newRow("Revert") << "Revert";
  QTest::newRow("Stay") << "Stay";
}

void FirstScreensTest::textBoxStaysClosedAfterTheOptions() {
  QFETCH(QString, closing);
  LoginFixture fixture;
  fixture.openInFrame();
  TextEntryBox* box = fixture.textBox();
  click(fixture.field("Username"));
  QVERIFY(!box->isHidden());
  fixture.pressInBox("CancelButton");
  QVERIFY(box->isHidden());

  key(fixture, Qt::Key_Escape);
  QWidget* options = frameNode(fixture, "Mid/Screen/Menus/Options");
  QVERIFY(!options->isHidden());
  if (closing == "Close") {
    click(options->findChild<QWidget*>("Options"));
  } else if (closing == "Stay") {
    key(fixture, Qt::Key_F4);
    click(frameNode(fixture, "Mid/Screen/Menus/ExitGame/No"));
  } else {
    click(options->findChild<QWidget*>("Apply"));
    QWidget* confirm = frameNode(fixture, "Mid/Screen/Menus/ConfirmOptions");
    QVERIFY(!confirm->isHidden());
    click(confirm->findChild<QWidget*>(closing == "Keep" ? "CONFIRM" : "CANCEL"));
    QVERIFY(confirm->isHidden());
  }
  QTest::qWait(20);
  QVERIFY(box->isHidden());
  // Nor when the window gets the keyboard back.
  QApplication::setActiveWindow(nullptr);
  fixture.menubar().activateWindow();
  QTest::qWaitForWindowActive(&fixture.menubar());
  QTest::qWait(20);
  QVERIFY(box->isHidden());
}

void FirstScreensTest::newAttemptClearsTheLastMessage() {
  LoginFixture fixture;
  fixture.answerRegistration(200, "12|key");
  fixture.openInFrame();
  fixture.press("Registration");
  fixture.press("RegisterAccount");
  QLabel* line = fixture.registerMessage();
  QVERIFY(!line->isHidden());
  fixture.type("RegUsername", "Vela");
  fixture.type("RegPassword", "pw");
  fixture.type("RegConfirm", "pw");
  QSignalSpy valid(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  fixture.press("RegisterAccount");
  QVERIFY(line->isHidden());  // as the attempt starts
  QTRY_COMPARE_WITH_TIMEOUT(valid.count(), 1, kWait);
  QVERIFY(line->isHidden());
}

// Open, the box lies over the whole screen, darker than the screen shown without it.
void FirstScreensTest::textBoxDimsTheScreen() {
  LoginFixture fixture;
  LogIn& screen = fixture.openInFrame();
  const QPoint corner(12, 12);
  const int before = QColor(screen.grab().toImage().pixel(corner)).lightness();
  click(fixture.field("Username"));
  TextEntryBox* box = fixture.textBox();
  QVERIFY(!box->isHidden());
  QCOMPARE(box->geometry(), screen.rect());
  const int under = QColor(screen.grab().toImage().pixel(corner)).lightness();
  QVERIFY2(under < before * 3 / 4, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(under)));
}

// Tab into the first field, type, Enter sends and moves on; Enter on the main button logs in.
// Tab stays inside the box while it is open, and never reaches the top bar.
void FirstScreensTest::keyboardAloneLogsIn() {
  LoginFixture fixture;
  fixture.answerLogin(200, "12|key");
  fixture.openInFrame();
  TextEntryBox* box = fixture.textBox();
  QSignalSpy valid(&fixture.services().loggedUser(), &LoggedUser::valid_login);

  key(fixture, Qt::Key_Tab);
  QVERIFY(!box->isHidden());
  QCOMPARE(box->caption(), QStringLiteral("Username:"));
  QCOMPARE(QApplication::focusWidget(), box->entry());
  for (int i = 0; i < 3; ++i) {
    key(fixture, Qt::Key_Tab);
    QVERIFY(box->isAncestorOf(QApplication::focusWidget()));
  }
  QCOMPARE(QApplication::focusWidget(), box->entry());
  typeKeys("Vela");
  key(fixture, Qt::Key_Return);
  QCOMPARE(fixture.field("Username")->text(), QStringLiteral("Vela"));
  QCOMPARE(box->caption(), QStringLiteral("Password:"));
  typeKeys("pw");
  key(fixture, Qt::Key_Return);
  QVERIFY(box->isHidden());
  QCOMPARE(QApplication::focusWidget(), fixture.find<QWidget>("Login"));
  QVERIFY(!fixture.field("Username")->hasSelectedText());

  // The open panel's widgets, and nothing of the top bar.
  QWidget* topBar = frameNode(fixture, "Mid/Screen/TopBar");
  for (int i = 0; i < 5; ++i) {
    key(fixture, Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr && !topBar->isAncestorOf(focused));
    if (!box->isHidden()) fixture.pressInBox("CancelButton");
  }
  fixture.find<QWidget>("Login")->setFocus(Qt::TabFocusReason);
  key(fixture, Qt::Key_Return);
  QTRY_COMPARE_WITH_TIMEOUT(valid.count(), 1, kWait);
  const std::vector<wire::Json> sent = fixture.sent("/login/");
  QCOMPARE(sent.size(), std::size_t{1});
  QCOMPARE(sent[0]["username"], wire::Json("Vela"));
}

void FirstScreensTest::keyboardAloneRegisters() {
  LoginFixture fixture;
  fixture.answerRegistration(200, "12|key");
  fixture.openInFrame();
  TextEntryBox* box = fixture.textBox();
  QSignalSpy valid(&fixture.services().loggedUser(), &LoggedUser::valid_login);

  // Out of the first field's box, on to Registration.
  key(fixture, Qt::Key_Tab);
  QVERIFY(!box->isHidden());
  key(fixture, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), box->findChild<QWidget*>("CancelButton"));
  key(fixture, Qt::Key_Return);
  QVERIFY(box->isHidden());
  key(fixture, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), fixture.find<QWidget>("Registration"));
  key(fixture, Qt::Key_Return);
  QVERIFY(!fixture.find<QWidget>("Register")->isHidden());

  // Enter with nothing typed is the panel's main action.
  QVERIFY(!box->isHidden());
  QCOMPARE(box->caption(), QStringLiteral("Account Username:"));
  typeKeys("Vela");
  key(fixture, Qt::Key_Return);
  QCOMPARE(box->caption(), QStringLiteral("Account Password:"));
  typeKeys("pw");
  key(fixture, Qt::Key_Return);
  QCOMPARE(box->caption(), QStringLiteral("Confirm Account Password:"));
  typeKeys("pw");
  key(fixture, Qt::Key_Return);
  QVERIFY(box->isHidden());
  QCOMPARE(QApplication::focusWidget(), fixture.find<QWidget>("RegisterAccount"));
  key(fixture, Qt::Key_Return);
  QTRY_COMPARE_WITH_TIMEOUT(valid.count(), 1, kWait);
  const std::vector<wire::Json> sent = fixture.sent("/rgzst/");
  QCOMPARE(sent.size(), std::size_t{1});
  QCOMPARE(sent[0]["username"], wire::Json("Vela"));
  QCOMPARE(sent[0]["phash"], wire::Json("pw"));
}

QTEST_MAIN(FirstScreensTest)
#include "FirstScreensTest.moc"
