// The log-in screen: its messages for each reply, the remember and auto-login choices, the
// remembered log-in kept as a digest, registrations, the eyes, the text-entry box's road
// through the fields, the frame set-up and the hand-over to the lobby.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "LoginFixture.h"
#include "ingame/login/RememberedLogin.h"
#include "platform/NodePath.h"
#include "platform/RichText.h"
#include "singletons/FileManager.h"
#include "singletons/LoggedUser.h"
#include "singletons/Server.h"
#include "window/FrameControls.h"
#include "window/manual/GameManual.h"
#include "window/TextEntryBox.h"
#include "window/options/Options.h"
#include "wire/CompactJson.h"
#include "wire/Proof.h"

namespace {

// Upper bound in milliseconds for the waits on network replies and signals. The QTRY macros poll
// and go on as soon as the condition holds, so the high limit costs time only when a test fails.
constexpr int kWait = 20000;

// Expected texts go through the same converter as the label's text. A comparison with it therefore
// checks which message was chosen, and leaves the converter itself untested.
QString shown(const QString& markup) { return RichText::toQtRichText(markup); }

// An empty text still yields the centre and colour tags, so red(QString()) differs from QString().
// The log-in rows use the bare QString() for a line that stays hidden, and a registration row uses
// red(QString()) for a line that is shown without words.
QString red(const QString& text) { return QStringLiteral("[center][color=#ee3e34]") + text + QStringLiteral("[/color][/center]"); }

// Takes the time from the z of the request itself and not from the test's clock, so a second that
// passes between sending and checking cannot change the result. The other ingredient is the
// version held by the running services.
std::string proofDate(GlobalServices& services, const wire::Json& body) {
  return wire::proofDateText(services.server().version.toStdString(), body["z"].get<long long>());
}

// Works in two steps: the password becomes a digest, then the digest and the date text become the
// proof. Since only the digest enters the second step, a screen that holds a stored digest can
// give the same proof as one where the password was typed. The remembered log-in tests depend on
// that.
std::string expectedProof(GlobalServices& services, const wire::Json& body, const std::string& password) {
  return wire::loginProof(wire::passwordDigest(password), proofDate(services, body));
}

}  // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data fills the table for the
// slot it is named after. The class has no fields. The test slots build a LoginFixture of their
// own, so stored files, requests and log-in state do not carry over from one test or row to the
// next.
class LoginScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void openingSetsTheFrameUp();
  void loginMessages_data();
  void loginMessages();
  void loginSendsTheProof();
  void registrationMessages_data();
  void registrationMessages();
  void registrationSendsThePasswordAndDateDigest();
  void registrationReplyWithSessionLogsIn();
  void validLoginStoresTheChoicesAndTheDigest();
  void rememberedLoginProvesWithTheStoredDigest();
  void editingTheRememberedPasswordDropsTheDigest();
  void autoLoginUsesTheRememberedDigest();
  void autoLoginWithNothingStoredShowsEmptyUsername();
  void registrationWhileRememberedStoresItsOwnCredentials();
  void unreadableRememberedLoginIsIgnoredAndRewritten_data();
  void unreadableRememberedLoginIsIgnoredAndRewritten();
  void untickedRememberKeepsTheOldRecordUnread();
  void oddCredentialsRoundTrip_data();
  void oddCredentialsRoundTrip();
  void eyes();
  void interfaceColoursFollowTheOptions();
  void panelsSwitchWithoutClearing();
  void textBoxWalksTheFields();
  void untouchedSendLeavesTheNextFieldAsItWas();
  void sendOnPasswordDoesNotLogIn();
  void lobbyHandOverAfterHalfASecond();
};

// Checks the frame before and after the screen is opened. The options are closed to the player at
// first, so the later can_open() shows that opening the screen changed it.
void LoginScreenTest::openingSetsTheFrameUp() {
  LoginFixture fixture;
  Menubar& frame = fixture.menubar();
  Options* options = frame.get_options();
  QVERIFY(!options->can_open());
  fixture.open();
  // Looks a top bar button up by its path in the frame. The checks below use isHidden(), which
  // reports the button's own state, where isVisible() would also depend on whether the window
  // around it is shown.
  const auto button = [&](const char* name) {
    return node<QWidget>(&frame, QStringLiteral("Mid/Screen/TopBar/HMenu/") + QLatin1String(name));
  };
  // The pointers are checked first because the next lines dereference them. A renamed node then
  // fails here and does not crash the test.
  QVERIFY(button("Surrender") && button("GameManual") && button("Refresh"));
  QVERIFY(button("Surrender")->isHidden());
  QVERIFY(!button("GameManual")->isHidden());
  QVERIFY(!button("Refresh")->isHidden());
  QVERIFY(options->can_open());
  QVERIFY(!frame.f5_blocked());
  QVERIFY(!frame.f1_blocked());
  QVERIFY(frame.gameManual()->_loaded);
  // Nothing was stored before the opening, so these values are the ones a first start gets: both
  // choices are present in the record and false, and the two check boxes agree with them.
  const wire::Json& record = fixture.services().optionsStore().record();
  QCOMPARE(record["remember"], wire::Json(false));
  QCOMPARE(record["autologin"], wire::Json(false));
  QVERIFY(!fixture.find<QCheckBox>("RememberCheck")->isChecked());
  QVERIFY(!fixture.find<QCheckBox>("LoginCheck")->isChecked());
  QVERIFY(!fixture.find<QWidget>("Panel")->isHidden());
  QVERIFY(fixture.find<QWidget>("Register")->isHidden());
  QVERIFY(fixture.textBox()->isHidden());
  QCOMPARE(fixture.field("Password")->echoMode(), QLineEdit::Password);
}

// The rows follow an attempt from the earliest stop to success: an empty field, a reply without a
// usable session, a session whose user record cannot be read, and an accepted log-in. A new row
// must give all eight columns in this order.
void LoginScreenTest::loginMessages_data() {
  QTest::addColumn<QString>("username");
  QTest::addColumn<QString>("password");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("userRecord");  // what the server serves for the player's record
  QTest::addColumn<QString>("message");     // empty: the line stays hidden
  QTest::addColumn<int>("panelHeight");     // the panel's minimum height afterwards; -1 unchanged
  QTest::addColumn<bool>("valid");

  // The id here equals the 12 in the reply "12|key", so the record belongs to the user who is
  // logged in.
  const QString user = QStringLiteral(R"({"id_user":12,"name":"Vela","hasImage":0,"clan":null})");
  // The server would accept this attempt. The message can therefore only come from the screen's
  // own check, which also leaves the panel's height alone, hence the -1.
  QTest::newRow("empty user name") << QString() << "pw" << 200 << "12|key" << user << red("EMPTY USERNAME") << -1
                                   << false;
  QTest::newRow("empty password") << "Vela" << QString() << 200 << "12|key" << user << red("EMPTY PASSWORD") << -1
                                  << false;
  QTest::newRow("refused") << "Vela" << "pw" << 200 << "WRONG PASSWORD" << user << red("INVALID CREDENTIALS")
                           << 380 << false;
  QTest::newRow("bare F") << "Vela" << "pw" << 200 << "F" << user << red("INVALID CREDENTIALS")
                          << 380 << false;
  // A reply with no text counts as a refusal and gives the same message and height as a refusal in
  // words.
  QTest::newRow("empty reply of a failed request") << "Vela" << "pw" << 200 << "" << user << red("INVALID CREDENTIALS")
                                  << 380 << false;
  // The reply itself is well formed, but the record served for the user is an empty object. A
  // session key alone is not enough: the log-in still ends as invalid.
  QTest::newRow("user record unreadable") << "Vela" << "pw" << 200 << "12|key" << "{}" << red("INVALID CREDENTIALS")
                                          << 380 << false;
  // The separator is there but the part before it is no number, so the attempt ends as invalid
  // even though a good user record is being served.
  QTest::newRow("user id not a number") << "Vela" << "pw" << 200 << "twelve|key" << user
                                        << red("INVALID CREDENTIALS") << 380 << false;
  QTest::newRow("accepted") << "Vela" << "pw" << 200 << "12|key" << user << QString() << -1 << true;
}

// Runs one attempt per row and compares what the player sees with what the server received. The
// height is read and both spies are attached before the press, since afterwards the starting
// height or a signal could be missed.
void LoginScreenTest::loginMessages() {
  QFETCH(QString, username);
  QFETCH(QString, password);
  QFETCH(int, status);
  QFETCH(QString, reply);
  QFETCH(QString, userRecord);
  QFETCH(QString, message);
  QFETCH(int, panelHeight);
  QFETCH(bool, valid);

  LoginFixture fixture;
  fixture.answerLogin(status, reply.toStdString());
  fixture.serveUser(userRecord.toStdString());
  LogIn& screen = fixture.open();
  QWidget* panel = fixture.find<QWidget>("Panel");
  const int heightBefore = panel->minimumHeight();
  QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  QSignalSpy invalidSpy(&fixture.services().loggedUser(), &LoggedUser::invalid_login);
  fixture.type("Username", username);
  fixture.type("Password", password);
  fixture.find<QToolButton>("Eye")->setChecked(false);  // shown plain until a message masks it
  fixture.press("Login");

  // With an empty field the screen answers by itself and no request leaves, so there is no signal
  // to wait for. Waiting in that case would only run into the time limit.
  const bool sends = !username.isEmpty() && !password.isEmpty();
  if (sends) {
    // Waits for whichever of the two signals comes and only then checks which it was. A wait on
    // valid_login alone would use up the whole limit in the rows that are refused.
    QTRY_COMPARE_WITH_TIMEOUT(validSpy.count() + invalidSpy.count(), 1, kWait);
    QCOMPARE(validSpy.count(), valid ? 1 : 0);
  }
  QCOMPARE(fixture.sent("/login/").size(), std::size_t(sends ? 1 : 0));
  QLabel* line = fixture.loginMessage();
  if (message.isEmpty()) {
    QVERIFY(line->isHidden());
  } else {
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), shown(message));
    // A message on the log-in panel empties the password and masks the field again. The
    // registration panel behaves differently and keeps what was typed.
    QCOMPARE(fixture.field("Password")->text(), QString());
    QCOMPARE(fixture.field("Password")->echoMode(), QLineEdit::Password);
  }
  QCOMPARE(panel->minimumHeight(), panelHeight < 0 ? heightBefore : panelHeight);
  // The timer that leads to the lobby may run only after an accepted log-in. It stops by itself
  // after half a second, so this has to be checked soon after the signal.
  QCOMPARE(fixture.find<QTimer>("LoginTimer")->isActive(), valid);
  if (valid) QCOMPARE(fixture.field("Password")->echoMode(), QLineEdit::Password);
}

// Only the request matters here, so the server simply refuses. The body is read after
// waitForRequests() because the press returns before the request has arrived, and at(0) needs an
// entry to exist.
void LoginScreenTest::loginSendsTheProof() {
  LoginFixture fixture;
  fixture.answerLogin(200, "F");
  LogIn& screen = fixture.open();
  // The spaces at both ends are deliberate: the name must reach the server untrimmed.
  fixture.type("Username", QStringLiteral(" Vela Moon "));
  fixture.type("Password", QStringLiteral("hunter2"));
  fixture.press("Login");
  QVERIFY(fixture.waitForRequests("/login/", 1));
  const wire::Json body = fixture.sent("/login/").at(0);
  QVERIFY(body.is_object());
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.items()) keys.push_back(key);
  // The order of the keys is part of the check. It is not alphabetical, so it passes only while
  // wire::Json keeps the members in the order in which they were written.
  QCOMPARE(keys, (std::vector<std::string>{"username", "phash", "z"}));
  QCOMPARE(body["username"].get<std::string>(), std::string(" Vela Moon "));
  QVERIFY(body["z"].is_number_integer());
  // z is a time in seconds since the epoch. Ten minutes of slack absorbs a slow run, while a value
  // in milliseconds would be far outside it.
  QVERIFY(std::abs(body["z"].get<long long>() - QDateTime::currentSecsSinceEpoch()) < 600);
  QCOMPARE(body["phash"].get<std::string>(), expectedProof(fixture.services(), body, "hunter2"));
}

// The rows also fix the order of the screen's checks. "pw" with an empty confirmation is both
// empty and different, and the expected message is the one for an empty password, so emptiness has
// to be tested before equality.
void LoginScreenTest::registrationMessages_data() {
  QTest::addColumn<QString>("username");
  QTest::addColumn<QString>("password");
  QTest::addColumn<QString>("confirm");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("sends");

  QTest::newRow("empty user name") << QString() << "pw" << "pw" << 200 << "" << red("EMPTY USERNAME") << false;
  QTest::newRow("different") << "Vela" << "pw" << "wp" << 200 << "" << red("PASSWORDS DON'T MATCH") << false;
  QTest::newRow("empty confirmation") << "Vela" << "pw" << QString() << 200 << "" << red("EMPTY PASSWORD") << false;
  QTest::newRow("empty password") << "Vela" << QString() << "pw" << 200 << "" << red("EMPTY PASSWORD") << false;
  QTest::newRow("both empty") << "Vela" << QString() << QString() << 200 << "" << red("EMPTY PASSWORD") << false;
  QTest::newRow("refused") << "Vela" << "pw" << "pw" << 200 << "USERNAME TAKEN" << red("USERNAME TAKEN") << true;
  // The refusal is shown in the server's own words. The expected text puts the reply between the
  // colour tags as it came, so its tags meet the converter exactly as they do on the screen.
  QTest::newRow("refusal with markup") << "Vela" << "pw" << "pw" << 200 << "<b>[u]x[/u]</b>"
                                       << red("<b>[u]x[/u]</b>") << true;
  // The same empty reply that gives a fixed message on the log-in panel gives a visible line
  // without words here, because the reply text itself is the message.
  QTest::newRow("empty reply of a failed request") << "Vela" << "pw" << "pw" << 200 << "" << red(QString()) << true;
}

// No row ends in a log-in, so the checks at the end hold for all of them: the log-in panel's line
// stays hidden and there is no current user.
void LoginScreenTest::registrationMessages() {
  QFETCH(QString, username);
  QFETCH(QString, password);
  QFETCH(QString, confirm);
  QFETCH(int, status);
  QFETCH(QString, reply);
  QFETCH(QString, message);
  QFETCH(bool, sends);

  LoginFixture fixture;
  fixture.answerRegistration(status, reply.toStdString());
  LogIn& screen = fixture.open();
  fixture.press("Registration");
  fixture.type("RegUsername", username);
  fixture.type("RegPassword", password);
  fixture.type("RegConfirm", confirm);
  // Both fields are uncovered first so that a change can be seen. A message masks RegPassword
  // again and leaves RegConfirm as it was, which the two echo mode checks below tell apart.
  fixture.field("RegPassword")->setEchoMode(QLineEdit::Normal);
  fixture.field("RegConfirm")->setEchoMode(QLineEdit::Normal);
  fixture.press("RegisterAccount");
  if (sends) QVERIFY(fixture.waitForRequests("/rgzst/", 1));
  QLabel* line = fixture.registerMessage();
  // The request reaching the server does not mean that its reply has been handled, so the line
  // needs a wait of its own. In the rows that send nothing the condition is met without a request.
  QTRY_VERIFY_WITH_TIMEOUT(!line->isHidden(), kWait);
  QCOMPARE(line->text(), shown(message));
  // Unlike the log-in panel, this one also grows for the messages about empty or different fields,
  // so a single height serves all rows.
  QCOMPARE(fixture.find<QWidget>("Register")->minimumHeight(), 410);
  QCOMPARE(fixture.field("RegPassword")->echoMode(), QLineEdit::Password);
  QCOMPARE(fixture.field("RegConfirm")->echoMode(), QLineEdit::Normal);
  QCOMPARE(fixture.field("RegUsername")->text(), username);
  QCOMPARE(fixture.field("RegPassword")->text(), password);
  QCOMPARE(fixture.field("RegConfirm")->text(), confirm);
  QCOMPARE(fixture.sent("/rgzst/").size(), std::size_t(sends ? 1 : 0));
  QVERIFY(fixture.loginMessage()->isHidden());
  QVERIFY(fixture.services().loggedUser().current_user == nullptr);
}

// The leading spaces, quotes and backslash must come through the JSON text unchanged. In this
// request phash is compared with the typed text itself, and the date is covered separately by scc.
void LoginScreenTest::registrationSendsThePasswordAndDateDigest() {
  LoginFixture fixture;
  fixture.answerRegistration(200, "NO");
  LogIn& screen = fixture.open();
  fixture.press("Registration");
  fixture.type("RegUsername", QStringLiteral("  spaced name"));
  fixture.type("RegPassword", QStringLiteral("a \"b\" \\c"));
  fixture.type("RegConfirm", QStringLiteral("a \"b\" \\c"));
  fixture.press("RegisterAccount");
  QVERIFY(fixture.waitForRequests("/rgzst/", 1));
  const wire::Json body = fixture.sent("/rgzst/").at(0);
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.items()) keys.push_back(key);
  QCOMPARE(keys, (std::vector<std::string>{"username", "phash", "scc", "z"}));
  QCOMPARE(body["username"].get<std::string>(), std::string("  spaced name"));
  QCOMPARE(body["phash"].get<std::string>(), std::string("a \"b\" \\c"));
  QVERIFY(body["z"].is_number_integer());
  // This digest is made from the version and z alone. The password has no part in it, so it can be
  // recomputed from the body and the services.
  QCOMPARE(body["scc"].get<std::string>(), wire::proofDateDigest(proofDate(fixture.services(), body)));
}

// A registration reply with a separator counts as a log-in. "12|fresh-key" splits into the user id
// 12 and the session key "fresh-key", and the timer to the lobby starts as after a normal log-in.
void LoginScreenTest::registrationReplyWithSessionLogsIn() {
  LoginFixture fixture;
  fixture.answerRegistration(200, "12|fresh-key");
  LogIn& screen = fixture.open();
  QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  fixture.press("Registration");
  fixture.type("RegUsername", QStringLiteral("Vela"));
  fixture.type("RegPassword", QStringLiteral("pw"));
  fixture.type("RegConfirm", QStringLiteral("pw"));
  fixture.press("RegisterAccount");
  QTRY_COMPARE_WITH_TIMEOUT(validSpy.count(), 1, kWait);
  QCOMPARE(*fixture.services().loggedUser().sk, QStringLiteral("fresh-key"));
  QVERIFY(fixture.find<QTimer>("LoginTimer")->isActive());
  QVERIFY(fixture.registerMessage()->isHidden());
}

// The files are read straight after the signal with no further wait. Saving must therefore be
// finished by the time valid_login has been delivered.
void LoginScreenTest::validLoginStoresTheChoicesAndTheDigest() {
  LoginFixture fixture;
  fixture.answerLogin(200, "12|key");
  LogIn& screen = fixture.open();
  QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  fixture.find<QCheckBox>("RememberCheck")->setChecked(true);
  fixture.find<QCheckBox>("LoginCheck")->setChecked(true);
  fixture.type("Username", QStringLiteral("Vela"));
  fixture.type("Password", QStringLiteral("hunter2"));
  fixture.press("Login");
  QTRY_COMPARE_WITH_TIMEOUT(validSpy.count(), 1, kWait);

  FileManager& files = fixture.services().fileManager();
  const wire::Json stored = files.readRemember();
  QCOMPARE(stored, RememberedLogin::fromPassword(QStringLiteral("Vela"), QStringLiteral("hunter2")).toStored());
  // The record is searched as text, so the typed password would be found under whatever key it was
  // stored.
  QVERIFY(wire::compact(stored).find("hunter2") == std::string::npos);
  const wire::Json options = files.readOptions();
  QCOMPARE(options["remember"], wire::Json(true));
  QCOMPARE(options["autologin"], wire::Json(true));
}

// The options and the record are stored before open(), because the screen reads them while it is
// built. Only the digest is stored, so the screen has no way to know the words "stored secret",
// and a matching proof must come from the digest.
void LoginScreenTest::rememberedLoginProvesWithTheStoredDigest() {
  LoginFixture fixture;
  fixture.storeOptions(true, false);
  const RememberedLogin remembered{QStringLiteral("Vela"),
                                   QString::fromStdString(wire::passwordDigest("stored secret"))};
  fixture.storeRemembered(remembered.toStored());
  fixture.answerLogin(200, "12|key");
  LogIn& screen = fixture.open();
  QCOMPARE(fixture.field("Username")->text(), QStringLiteral("Vela"));
  QVERIFY(!fixture.field("Password")->text().isEmpty());
  QVERIFY(fixture.field("Password")->text() != QStringLiteral("stored secret"));
  QVERIFY(screen.holdsRememberedPassword());
  QVERIFY(fixture.find<QCheckBox>("RememberCheck")->isChecked());
  QVERIFY(!fixture.find<QCheckBox>("LoginCheck")->isChecked());
  // Remember without auto-login fills the fields and then waits for the player.
  QCOMPARE(fixture.sent("/login/").size(), std::size_t(0));

  QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  fixture.press("Login");
  QTRY_COMPARE_WITH_TIMEOUT(validSpy.count(), 1, kWait);
  const wire::Json body = fixture.sent("/login/").at(0);
  QCOMPARE(body["phash"].get<std::string>(), expectedProof(fixture.services(), body, "stored secret"));
  // Saved again as it was: the digest, not the placeholder.
  QCOMPARE(fixture.services().fileManager().readRemember(), remembered.toStored());
}

void LoginScreenTest::editingTheRememberedPasswordDropsTheDigest() {
  LoginFixture fixture;
  fixture.storeOptions(true, false);
  fixture.storeRemembered(
      RememberedLogin{QStringLiteral("Vela"), QString::fromStdString(wire::passwordDigest("old"))}.toStored());
  fixture.answerLogin(200, "12|key");
  LogIn& screen = fixture.open();
  QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  // Through the text-entry box, as the player types.
  fixture.focus("Password");
  // One key is enough: the digest is dropped at the first change, before Send is pressed. From
  // here the field's whole text counts as a typed password.
  QTest::keyClicks(fixture.textBox()->entry(), QStringLiteral("x"));
  QVERIFY(!screen.holdsRememberedPassword());
  fixture.pressInBox("SendButton");
  // The text is read back from the field because the key was added to the placeholder that was
  // there, and this test does not fix what the placeholder looks like. The proof and the stored
  // record below must both come from this full text.
  const QString typed = fixture.field("Password")->text();
  QVERIFY(typed.endsWith(QLatin1Char('x')));
  fixture.press("Login");
  QTRY_COMPARE_WITH_TIMEOUT(validSpy.count(), 1, kWait);
  const wire::Json body = fixture.sent("/login/").at(0);
  QCOMPARE(body["phash"].get<std::string>(), expectedProof(fixture.services(), body, typed.toStdString()));
  QCOMPARE(fixture.services().fileManager().readRemember(),
           RememberedLogin::fromPassword(QStringLiteral("Vela"), typed).toStored());
}

void LoginScreenTest::autoLoginUsesTheRememberedDigest() {
  LoginFixture fixture;
  fixture.storeOptions(true, true);
  fixture.storeRemembered(
      RememberedLogin{QStringLiteral("Vela"), QString::fromStdString(wire::passwordDigest("auto"))}.toStored());
  fixture.answerLogin(200, "12|key");
  // The spy is attached before open() because opening the screen starts the log-in by itself. No
  // button is pressed in this test.
  QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  fixture.open();
  QVERIFY(fixture.find<QCheckBox>("LoginCheck")->isChecked());
  QTRY_COMPARE_WITH_TIMEOUT(validSpy.count(), 1, kWait);
  const wire::Json body = fixture.sent("/login/").at(0);
  QCOMPARE(body["username"].get<std::string>(), std::string("Vela"));
  QCOMPARE(body["phash"].get<std::string>(), expectedProof(fixture.services(), body, "auto"));
  QVERIFY(fixture.find<QTimer>("LoginTimer")->isActive());
}

// Auto-login passes the same check for empty fields as the button does, so with no record it ends
// in a message. The line is read without a wait because no request is involved.
void LoginScreenTest::autoLoginWithNothingStoredShowsEmptyUsername() {
  LoginFixture fixture;
  fixture.storeOptions(true, true);
  fixture.open();
  QCOMPARE(fixture.field("Username")->text(), QString());
  QCOMPARE(fixture.field("Password")->text(), QString());
  QVERIFY(!fixture.loginMessage()->isHidden());
  QCOMPARE(fixture.loginMessage()->text(), shown(red("EMPTY USERNAME")));
  QCOMPARE(fixture.sent("/login/").size(), std::size_t(0));
}

// The log-in fields are filled with other credentials on purpose. The stored record must come from
// the registration fields, while the Remember box on the hidden log-in panel still decides that it
// is stored at all.
void LoginScreenTest::registrationWhileRememberedStoresItsOwnCredentials() {
  LoginFixture fixture;
  fixture.answerRegistration(200, "12|key");
  LogIn& screen = fixture.open();
  QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  fixture.find<QCheckBox>("RememberCheck")->setChecked(true);
  fixture.type("Username", QStringLiteral("Hidden"));
  fixture.type("Password", QStringLiteral("hidden pw"));
  fixture.press("Registration");
  fixture.type("RegUsername", QStringLiteral("Newcomer"));
  fixture.type("RegPassword", QStringLiteral("new pw"));
  fixture.type("RegConfirm", QStringLiteral("new pw"));
  fixture.press("RegisterAccount");
  QTRY_COMPARE_WITH_TIMEOUT(validSpy.count(), 1, kWait);
  QCOMPARE(fixture.services().fileManager().readRemember(),
           RememberedLogin::fromPassword(QStringLiteral("Newcomer"), QStringLiteral("new pw")).toStored());
  QCOMPARE(fixture.services().fileManager().readOptions()["remember"], wire::Json(true));
}

// The first row is a keyword that the test acts on. The others are JSON texts stored just as they
// stand, and they must be turned down for their content: missing or unsuitable members, or no
// object at all.
void LoginScreenTest::unreadableRememberedLoginIsIgnoredAndRewritten_data() {
  QTest::addColumn<QString>("stored");  // "corrupt": bytes that are no encrypted record
  QTest::newRow("corrupt file") << QStringLiteral("corrupt");
  QTest::newRow("typed password of the old form") << QStringLiteral(R"({"u":"Vela","p":"hunter2"})");
  QTest::newRow("another version") << QStringLiteral(R"({"v":1,"u":"Vela","a":"AB"})");
  QTest::newRow("name of the wrong kind") << QStringLiteral(R"({"v":2,"u":["Vela"],"a":"AB"})");
  QTest::newRow("digest edited by hand") << QStringLiteral(R"({"v":2,"u":"Vela","a":"not a digest"})");
  QTest::newRow("not an object") << QStringLiteral(R"([1,2,3])");
}

void LoginScreenTest::unreadableRememberedLoginIsIgnoredAndRewritten() {
  QFETCH(QString, stored);
  LoginFixture fixture;
  // Auto-login is on, so a record that was wrongly accepted would show itself as a request. The
  // message about the empty user name proves that nothing was taken over from the file.
  fixture.storeOptions(true, true);
  if (stored == QStringLiteral("corrupt")) {
    // A good record is written first so that there is a file to overwrite. Without it the test
    // would only repeat the case where nothing is stored.
    fixture.storeRemembered(RememberedLogin::fromPassword(QStringLiteral("Vela"), QStringLiteral("x")).toStored());
    fixture.corruptRemembered();
  } else {
    fixture.storeRemembered(wire::parse(stored.toStdString()));
  }
  fixture.answerLogin(200, "12|key");
  LogIn& screen = fixture.open();
  QCOMPARE(fixture.field("Username")->text(), QString());
  QCOMPARE(fixture.field("Password")->text(), QString());
  QVERIFY(!screen.holdsRememberedPassword());
  QCOMPARE(fixture.loginMessage()->text(), shown(red("EMPTY USERNAME")));
  QCOMPARE(fixture.sent("/login/").size(), std::size_t(0));

  // The second half uses the same screen: Remember is still on from the options, so an ordinary
  // log-in replaces the unusable record with a good one.
  QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  fixture.type("Username", QStringLiteral("Vela"));
  fixture.type("Password", QStringLiteral("fresh"));
  fixture.press("Login");
  QTRY_COMPARE_WITH_TIMEOUT(validSpy.count(), 1, kWait);
  QCOMPARE(fixture.services().fileManager().readRemember(),
           RememberedLogin::fromPassword(QStringLiteral("Vela"), QStringLiteral("fresh")).toStored());
}

// With Remember off the old record is neither filled in nor replaced nor removed. The comparison
// with old at the end shows that a log-in under another name leaves it as it was.
void LoginScreenTest::untickedRememberKeepsTheOldRecordUnread() {
  LoginFixture fixture;
  fixture.storeOptions(false, false);
  const wire::Json old = RememberedLogin::fromPassword(QStringLiteral("Old"), QStringLiteral("old")).toStored();
  fixture.storeRemembered(old);
  fixture.answerLogin(200, "12|key");
  LogIn& screen = fixture.open();
  QCOMPARE(fixture.field("Username")->text(), QString());
  QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  fixture.type("Username", QStringLiteral("Vela"));
  fixture.type("Password", QStringLiteral("pw"));
  fixture.press("Login");
  QTRY_COMPARE_WITH_TIMEOUT(validSpy.count(), 1, kWait);
  QCOMPARE(fixture.services().fileManager().readOptions()["remember"], wire::Json(false));
  QCOMPARE(fixture.services().fileManager().readRemember(), old);
}

void LoginScreenTest::oddCredentialsRoundTrip_data() {
  QTest::addColumn<QString>("username");
  QTest::addColumn<QString>("password");
  QTest::newRow("quotes and backslashes") << QStringLiteral("Ka\"ren\\") << QStringLiteral("p\"w\\\"\\\\");
  QTest::newRow("non-Latin") << QStringLiteral("月の影 Żółw") << QStringLiteral("пароль密码");
  // The lengths are in characters. Each of the 4000 letters of the password takes two bytes in
  // UTF-8, so 8000 bytes go into the digest.
  QTest::newRow("very long") << QString(3000, QChar(u'm')) << QString(4000, QChar(u'ß'));
  QTest::newRow("markup and braces") << QStringLiteral("[b]{\"u\":1}[/b]") << QStringLiteral("</span>&amp;");
}

// Stored with Remember, filled back at the next opening, and proven exactly as typed.
void LoginScreenTest::oddCredentialsRoundTrip() {
  QFETCH(QString, username);
  QFETCH(QString, password);
  LoginFixture fixture;
  fixture.answerLogin(200, "12|key");
  {
    // The block ends the use of the first screen's reference before open() is called again and the
    // fixture moves on to another screen.
    LogIn& screen = fixture.open();
    QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
    fixture.find<QCheckBox>("RememberCheck")->setChecked(true);
    fixture.type("Username", username);
    fixture.type("Password", password);
    fixture.press("Login");
    QTRY_COMPARE_WITH_TIMEOUT(validSpy.count(), 1, kWait);
    const wire::Json body = fixture.sent("/login/").at(0);
    QCOMPARE(QString::fromStdString(body["username"].get<std::string>()), username);
    QCOMPARE(body["phash"].get<std::string>(), expectedProof(fixture.services(), body, password.toStdString()));
  }
  // The second opening shares the data directory with the first, so it finds the record that the
  // first log-in wrote. Only Remember was ticked, so it fills the fields and waits for the press.
  LogIn& again = fixture.open();
  QCOMPARE(fixture.field("Username")->text(), username);
  QVERIFY(again.holdsRememberedPassword());
  fixture.press("Login");
  // The server's list still contains the first request, so the second is awaited as count 2 and
  // read at index 1. Its proof now comes from the stored digest and must still match the password
  // as typed.
  QVERIFY(fixture.waitForRequests("/login/", 2));
  const wire::Json body = fixture.sent("/login/").at(1);
  QCOMPARE(QString::fromStdString(body["username"].get<std::string>()), username);
  QCOMPARE(body["phash"].get<std::string>(), expectedProof(fixture.services(), body, password.toStdString()));
}

// Covers two kinds of eye. The log-in eye is a switch that masks while checked, and the
// registration eyes uncover their field only while the pointer is over them.
void LoginScreenTest::eyes() {
  LoginFixture fixture;
  fixture.open();
  QLineEdit* password = fixture.field("Password");
  QToolButton* eye = fixture.find<QToolButton>("Eye");
  QVERIFY(eye->isCheckable() && eye->isChecked());
  eye->setChecked(false);
  QCOMPARE(password->echoMode(), QLineEdit::Normal);
  eye->setChecked(true);
  QCOMPARE(password->echoMode(), QLineEdit::Password);

  const struct {
    const char* eye;
    const char* field;
  } hovered[] = {{"Eye2", "RegPassword"}, {"Eye3", "RegConfirm"}};
  for (const auto& [eyeName, fieldName] : hovered) {
    QWidget* button = fixture.find<QWidget>(eyeName);
    QLineEdit* field = fixture.field(fieldName);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    // The events are made by hand and sent directly, so the real pointer has no part in it.
    // sendEvent() returns after the event has been handled, and the echo mode can be compared on
    // the next line.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(button, &enter);
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
  }
  // The log-in eye does nothing on pointer movement.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(eye, &enter);
  QCOMPARE(password->echoMode(), QLineEdit::Password);
}

void LoginScreenTest::interfaceColoursFollowTheOptions() {
  LoginFixture fixture;
  const auto storeColours = [&](const char* titles, const char* windows) {
    // Starts from the default options so that the saved record is complete and differs only in the
    // two colours.
    wire::Json record = FileManager::default_options();
    record["titlesColor"] = titles;
    record["windowsColor"] = windows;
    fixture.services().fileManager().saveOptions(record);
  };
  // The colours are hexadecimal with an optional alpha in front. "123456" gives 18, 52, 86 and
  // full alpha 255. "cc804020" gives alpha 204 and 128, 64, 32, and halving those for the user
  // name fields gives 64, 32, 16.
  storeColours("123456", "cc804020");
  LogIn& screen = fixture.open();
  QString sheet = screen.styleSheet();
  QVERIFY(sheet.contains(QStringLiteral("#Login, #Registration")));
  QVERIFY(sheet.contains(QStringLiteral("{ color: rgba(18, 52, 86, 255); }")));
  QVERIFY(sheet.contains(QStringLiteral("#Panel, #Register { background-color: rgba(128, 64, 32, 204); }")));
  // The user name fields: red, green and blue halved, alpha kept.
  QVERIFY(sheet.contains(
      QStringLiteral("#Username, #RegUsername { background-color: rgba(64, 32, 16, 204); border: 1px solid rgba(64, 32, 16, 204); }")));
  // The title colour must also reach the field's palette, which the text of the style sheet alone
  // would not show.
  QCOMPARE(fixture.field("Username")->palette().color(QPalette::Text), QColor(0x12, 0x34, 0x56));

  // Colours stored later come in at the next load of the options, as the menu button makes.
  storeColours("ff0000", "ff000000");
  QTest::mouseClick(node<QAbstractButton>(&fixture.menubar(), "Mid/Screen/TopBar/MenuButton"), Qt::LeftButton);
  sheet = screen.styleSheet();
  QVERIFY(sheet.contains(QStringLiteral("{ color: rgba(255, 0, 0, 255); }")));
  QVERIFY(sheet.contains(QStringLiteral("#Panel, #Register { background-color: rgba(0, 0, 0, 255); }")));
}

// Switching panels only hides and shows them. The texts on both sides survive, and so does the
// message raised before the switch, which is still visible after the way back.
void LoginScreenTest::panelsSwitchWithoutClearing() {
  LoginFixture fixture;
  LogIn& screen = fixture.open();
  fixture.type("Username", QStringLiteral("kept"));
  fixture.press("Login");  // no password: a message
  fixture.press("Registration");
  QVERIFY(fixture.find<QWidget>("Panel")->isHidden());
  QVERIFY(!fixture.find<QWidget>("Register")->isHidden());
  fixture.type("RegUsername", QStringLiteral("also kept"));
  fixture.press("Cancel");
  QVERIFY(!fixture.find<QWidget>("Panel")->isHidden());
  QVERIFY(fixture.find<QWidget>("Register")->isHidden());
  QCOMPARE(fixture.field("Username")->text(), QStringLiteral("kept"));
  QCOMPARE(fixture.field("RegUsername")->text(), QStringLiteral("also kept"));
  QVERIFY(!fixture.loginMessage()->isHidden());
}

void LoginScreenTest::textBoxWalksTheFields() {
  LoginFixture fixture;
  LogIn& screen = fixture.open();
  screen.show();
  // The box opens when a field gains the focus, and Qt gives the focus to widgets of the active
  // window. Without this wait the later setFocus() calls could pass without effect.
  QVERIFY(QTest::qWaitForWindowActive(&screen));
  TextEntryBox* box = fixture.textBox();
  // The order of the rows matters, because the same screen is used throughout. Password and
  // RegConfirm end their panels, so Send closes the box there and does not move on.
  const struct {
    const char* field;
    const char* caption;
    const char* next;  // nullptr: the box forgets the field
  } table[] = {
      {"Username", "Username:", "Password"},
      {"Password", "Password:", nullptr},
      {"RegUsername", "Account Username:", "RegPassword"},
      {"RegPassword", "Account Password:", "RegConfirm"},
      {"RegConfirm", "Confirm Account Password:", nullptr},
  };
  for (const auto& row : table) {
    // The prefix of the field name tells which panel it is on. That panel must be showing before
    // the field is given the focus.
    if (QByteArray(row.field).startsWith("Reg")) {
      fixture.press("Registration");
    } else {
      fixture.press("Cancel");
    }
    QLineEdit* field = fixture.field(row.field);
    field->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!box->isHidden());
    QCOMPARE(box->caption(), QString::fromLatin1(row.caption));
    QCOMPARE(box->current_txt(), field);
    QTest::keyClicks(box->entry(), QStringLiteral("typed"));
    // The keys go into the box's entry and the field follows them at once. Send therefore only has
    // to move on, and the text is the same before and after it.
    QCOMPARE(field->text(), QStringLiteral("typed"));
    fixture.pressInBox("SendButton");
    QCOMPARE(field->text(), QStringLiteral("typed"));
    if (row.next == nullptr) {
      QVERIFY(box->isHidden());
      QCOMPARE(box->current_txt(), nullptr);
    } else {
      // After Send the box moves to the next field and stays open. It is then cancelled without
      // typing, so the next row starts with a closed box and an untouched field.
      QTRY_COMPARE(box->current_txt(), fixture.field(row.next));
      QVERIFY(!box->isHidden());
      fixture.pressInBox("CancelButton");
    }
    // No field of the screen may keep the focus after the box is closed. Setting the focus on a
    // widget that already has it raises no event, so the box would not open for that field again.
    QVERIFY(QApplication::focusWidget() == nullptr || qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr ||
            QApplication::focusWidget() == box->entry());
  }
}

// Walks through both fields without pressing a key. The box shows the password placeholder and
// Send hands the same text back, which must not count as an edit: otherwise the stored digest
// would be lost and the placeholder taken for a password.
void LoginScreenTest::untouchedSendLeavesTheNextFieldAsItWas() {
  LoginFixture fixture;
  fixture.storeOptions(true, false);
  fixture.storeRemembered(
      RememberedLogin{QStringLiteral("Vela"), QString::fromStdString(wire::passwordDigest("kept"))}.toStored());
  LogIn& screen = fixture.open();
  screen.show();
  QVERIFY(QTest::qWaitForWindowActive(&screen));
  TextEntryBox* box = fixture.textBox();
  fixture.field("Username")->setFocus(Qt::MouseFocusReason);
  QTRY_VERIFY(!box->isHidden());
  fixture.pressInBox("SendButton");
  QTRY_COMPARE(box->current_txt(), fixture.field("Password"));
  QCOMPARE(box->entry()->text(), fixture.field("Password")->text());
  fixture.pressInBox("SendButton");
  QVERIFY(box->isHidden());
  QCOMPARE(fixture.field("Username")->text(), QStringLiteral("Vela"));
  QVERIFY(!fixture.field("Password")->text().isEmpty());
  QVERIFY(screen.holdsRememberedPassword());
}

void LoginScreenTest::sendOnPasswordDoesNotLogIn() {
  LoginFixture fixture;
  // The server would accept the log-in, so an attempt made by mistake would get through and be
  // counted.
  fixture.answerLogin(200, "12|key");
  LogIn& screen = fixture.open();
  fixture.type("Username", QStringLiteral("Vela"));
  fixture.focus("Password");
  QTest::keyClicks(fixture.textBox()->entry(), QStringLiteral("pw"));
  fixture.pressInBox("SendButton");
  QVERIFY(fixture.textBox()->isHidden());
  QCOMPARE(fixture.field("Password")->text(), QStringLiteral("pw"));
  // There is no event to wait for when nothing should happen. The short pause runs the event loop,
  // so that a request sent by mistake has time to arrive before the count.
  QTest::qWait(50);
  QCOMPARE(fixture.sent("/login/").size(), std::size_t(0));
}

void LoginScreenTest::lobbyHandOverAfterHalfASecond() {
  LoginFixture fixture;
  fixture.answerLogin(200, "12|key");
  int lobbies = 0;
  // Registers a plain widget as the frame's lobby before the log-in, so that the hand-over has
  // something to build. The counter shows when and how often the frame asks for it, and the host
  // given as parent owns the widget.
  fixture.menubar().screens().add(QStringLiteral("Lobby"), [&lobbies](FrameControls&, QWidget* host) -> QWidget* {
    ++lobbies;
    auto* lobby = new QWidget(host);
    lobby->setObjectName(QStringLiteral("Lobby"));
    return lobby;
  });
  fixture.open();
  QSignalSpy validSpy(&fixture.services().loggedUser(), &LoggedUser::valid_login);
  fixture.type("Username", QStringLiteral("Vela"));
  fixture.type("Password", QStringLiteral("pw"));
  fixture.press("Login");
  QTRY_COMPARE_WITH_TIMEOUT(validSpy.count(), 1, kWait);
  QTimer* timer = fixture.find<QTimer>("LoginTimer");
  // These checks must come before the next wait, while the half second is still running: the
  // log-in is valid but the lobby has not been built yet.
  QVERIFY(timer->isActive() && timer->isSingleShot());
  QCOMPARE(timer->interval(), 500);
  QCOMPARE(lobbies, 0);
  // The timer itself runs out and the frame builds the lobby.
  QTRY_COMPARE_WITH_TIMEOUT(lobbies, 1, kWait);
  QCOMPARE(fixture.menubar().currentScreen()->objectName(), QStringLiteral("Lobby"));
}

// Supplies a main() with a QApplication, which the widgets need, and runs the slots. The generated
// moc file is included below because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(LoginScreenTest)
#include "LoginScreenTest.moc"
