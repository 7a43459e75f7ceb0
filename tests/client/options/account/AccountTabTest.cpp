// The options' Account tab inside the window frame, over a small test server, as a logged-in
// player uses it: typing, pressing and pointing through QTest.
#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "PlayerInput.h"
#include "TestHttpServer.h"
#include "TestServices.h"
#include "ingame/Screens.h"
#include "platform/FrameClock.h"
#include "singletons/FileManager.h"
#include "singletons/LoggedUser.h"
#include "window/Menubar.h"
#include "window/options/Options.h"
#include "wire/CompactJson.h"
#include "wire/Proof.h"

namespace {

// Waits end as soon as their condition holds, so a large bound costs time only when a test fails.
constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure
// The session key given at login. The change and the reset must both send it back as "sk".
constexpr char kKey[] = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
// The change's path is written with its leading "/" after the base URL's: either form of the
// doubled slash may reach the server.
const std::string kChangePath = "/set/change_pass/";
const std::string kChangePathAsSent = "//set/change_pass/";
const std::string kResetPath = "/set/reset_account/";
// The rich text's red.
const QString kRed = QStringLiteral("#ff0000");

// The reset digest as the server expects it: SHA-256 of the word and the minute of the hour.
std::string resetDigest(const QString& word, qint64 unixSeconds) {
  // The minute is taken in UTC and padded to two digits: at 13:05:40 UTC the word "rset" gives the
  // digest of "rset05", in hex.
  const QString minute =
      QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC).toString(QStringLiteral("mm"));
  return QCryptographicHash::hash((word + minute).toUtf8(), QCryptographicHash::Sha256).toHex().toStdString();
}

// Brings the client to the state the tests start from: a server that knows the user, a logged-in
// session and the options window open on the Account tab. The tests then act on widgets through
// their object names and read what the server received. Each test makes its own, so no replies or
// requests carry over.
class AccountTab {
 public:
  AccountTab() : _services(_server.baseUrl()) {
    // Started before anything is shown or sent; the destructor stops it again.
    _services->frameClock().start();
    // The record that a login fetches. It is served on both forms of the path, as the base URL and
    // the path may each bring a slash.
    const std::string user = wire::compact(wire::Json{{"id_user", 12}, {"name", "Vela"}, {"hasImage", 0}, {"clan", nullptr}});
    _server.respond("//get/user/", 200, user);
    _server.respond("/get/user/", 200, user);
    // The client picture "eye", as start-up leaves it in the cache.
    QImage eye(16, 16, QImage::Format_ARGB32);
    eye.fill(Qt::white);
    // Saved before the window is built, so that the eye buttons can find their picture; the eye
    // test checks that their icons are not null.
    QVERIFY(eye.save(_services->fileManager().getAssetPath(QStringLiteral("eye")), "PNG"));
    _menubar = std::make_unique<Menubar>(gameScreens());
    _menubar->show();
    // Mouse events need a window that is really on screen, so wait for it before any click.
    QVERIFY(QTest::qWaitForWindowExposed(_menubar.get()));
    LoggedUser& session = _services->loggedUser();
    bool valid = false;
    QObject::connect(&session, &LoggedUser::valid_login, [&valid] { valid = true; });
    // The login text is the user id, a bar and the key. The same id comes back in the request
    // bodies, as "12" in the change and as 12 in the reset.
    session.login(QStringLiteral("12|") + kKey);
    QVERIFY(QTest::qWaitFor([&] { return valid; }, kWait));
    // As the log-in screen and then the lobby leave the frame.
    Options& options = *_menubar->get_options();
    options.ready();
    options.set_can_open(true);
    _menubar->setAccountOptionsEnabled(true);
    _menubar->_on_MenuButton_pressed();
    QVERIFY(options.isVisible());
    auto* tabs = options.findChild<QTabWidget*>(QStringLiteral("TabContainer"));
    // The null check comes first, so a missing tab widget fails the check instead of being
    // dereferenced. Index 2 is the Account tab.
    QVERIFY(tabs != nullptr && tabs->isTabEnabled(2));
    // Clicks the middle of the tab's own rectangle, as a player would, so a tab that cannot be
    // clicked is noticed by the comparison below.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
    QCOMPARE(tabs->currentIndex(), 2);
  }
  // The window goes first, while the services and the server it uses are still there. The
  // remaining members are then destroyed in reverse order: services, then server.
  ~AccountTab() {
    _menubar.reset();
    _services->frameClock().stop();
  }

  // Searches the whole window by object name and type. A missing widget ends the test program
  // through qFatal, so callers may use the result without a null check.
  template <class T>
  T* find(const char* name) const {
    T* found = _menubar->findChild<T*>(QLatin1String(name));
    if (found == nullptr) qFatal("no node %s", name);
    return found;
  }
  // The name alone may match several widgets, so this takes the one whose direct parent is called
  // "Menus". It too ends the program when there is none.
  QWidget* panel(const char* name) const {
    for (QWidget* candidate : _menubar->findChildren<QWidget*>(QLatin1String(name))) {
      if (candidate->parentWidget()->objectName() == QLatin1String("Menus")) return candidate;
    }
    qFatal("no panel %s", name);
  }
  void press(const char* button) const { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }
  void type(const char* field, const QString& text) const { typeInto(find<QLineEdit>(field), text); }

  // Returns the parsed bodies of the requests seen on a path, in the order the server lists them.
  // Asking for kChangePath also matches the form with the doubled slash; other paths must match
  // exactly.
  std::vector<wire::Json> sent(const std::string& path) const {
    std::vector<wire::Json> bodies;
    for (const auto& seen : _server.seen()) {
      if (seen.path == path || (path == kChangePath && seen.path == kChangePathAsSent)) {
        bodies.push_back(wire::parse(seen.body));
      }
    }
    return bodies;
  }
  // The change's reply, on either form of its path.
  void answerChange(int status, const std::string& body) {
    _server.respond(kChangePath, status, body);
    _server.respond(kChangePathAsSent, status, body);
  }
  // Keeps the server from answering the change on either path, so a test can look at the form
  // while the request is under way. The test lets the reply go with release.
  void holdChange() {
    _server.holdOn(kChangePath);
    _server.holdOn(kChangePathAsSent);
  }
  // Runs the event loop until at least that many requests have arrived, and returns false when
  // kWait runs out. More than the count also passes, so it can't show that only one was sent.
  bool waitFor(const std::string& path, int count) const {
    return QTest::qWaitFor([&] { return static_cast<int>(sent(path).size()) >= count; }, kWait);
  }
  // Login already fetches the record, so compare two counts rather than expecting a fixed number.
  int userFetches() const { return static_cast<int>(sent("//get/user/").size() + sent("/get/user/").size()); }

  TestHttpServer& server() { return _server; }
  const TestServices& services() const { return _services; }

 private:
  // Declared before the services because their constructor takes its base URL. Swapping the two
  // would read the URL from a server not yet built.
  TestHttpServer _server;
  TestServices _services;
  std::unique_ptr<Menubar> _menubar;
};

}  // namespace

class AccountTabTest : public QObject {
  Q_OBJECT
 private slots:
  void passwordChecksBeforeSending_data();
  void passwordChecksBeforeSending();
  void passwordChangeCarriesTheProofsOfOneClockReading();
  void passwordRepliesAreShownEscaped_data();
  void passwordRepliesAreShownEscaped();
  void successEmptiesTheFormAndShowsTheNotice();
  void eyesShowTheirFieldWhileThePointerIsOver();
  void resetAsksFirstThenSendsAndShowsTheReply();
  void aFailedResetShowsAMessage();
};

// The rows also fix the order of the checks: an empty old password is reported first, then an
// empty new field, then a difference. "new-word" against an empty confirmation differs too, yet
// the message is the one for an invalid new password.
void AccountTabTest::passwordChecksBeforeSending_data() {
  QTest::addColumn<QString>("old");
  QTest::addColumn<QString>("fresh");
  QTest::addColumn<QString>("confirm");
  QTest::addColumn<QString>("message");
  QTest::newRow("both new fields empty") << "old-word" << "" << "" << "INVALID NEW PASSWORD";
  QTest::newRow("confirmation empty") << "old-word" << "new-word" << "" << "INVALID NEW PASSWORD";
  QTest::newRow("new password empty") << "old-word" << "" << "new-word" << "INVALID NEW PASSWORD";
  QTest::newRow("new fields differ") << "old-word" << "new-word" << "new-wort" << "NEW PASSWORDS DON'T MATCH";
  QTest::newRow("old empty, new fine") << "" << "new-word" << "new-word" << "INVALID OLD PASSWORD";
  QTest::newRow("old empty, new differ") << "" << "new-word" << "other" << "INVALID OLD PASSWORD";
  QTest::newRow("all empty") << "" << "" << "" << "INVALID OLD PASSWORD";
}

void AccountTabTest::passwordChecksBeforeSending() {
  QFETCH(QString, old);
  QFETCH(QString, fresh);
  QFETCH(QString, confirm);
  QFETCH(QString, message);
  AccountTab tab;
  tab.press("OptionsAccountPassword");
  tab.type("OldPass", old);
  tab.type("Password", fresh);
  tab.type("Confirm", confirm);
  tab.press("UpdatePassword");
  auto* info = tab.find<QLabel>("PasswordInfo");
  QVERIFY(info->isVisible());
  // The label holds rich text, so the expected message is escaped in the same way before the
  // search.
  QVERIFY2(info->text().contains(message.toHtmlEscaped()), qPrintable(info->text()));
  QVERIFY(info->text().contains(kRed));
  // A refused form keeps what was typed, so the player can correct it.
  QCOMPARE(tab.find<QLineEdit>("OldPass")->text(), old);
  QCOMPARE(tab.find<QLineEdit>("Password")->text(), fresh);
  QCOMPARE(tab.find<QLineEdit>("Confirm")->text(), confirm);
  // Gives a request sent by mistake time to reach the server; checking at once could pass too
  // early.
  QTest::qWait(200);
  QVERIFY(tab.sent(kChangePath).empty());
}

void AccountTabTest::passwordChangeCarriesTheProofsOfOneClockReading() {
  AccountTab tab;
  // Must come before the press, or the reply could arrive and change the form before it is
  // inspected.
  tab.holdChange();
  tab.press("OptionsAccountPassword");
  tab.type("OldPass", QStringLiteral("old \"word\\"));
  tab.type("Password", QStringLiteral("new word"));
  tab.type("Confirm", QStringLiteral("new word"));
  const qint64 before = QDateTime::currentSecsSinceEpoch();
  tab.press("UpdatePassword");
  QVERIFY(tab.waitFor(kChangePath, 1));
  // No message is shown while the reply is held back.
  QVERIFY(tab.find<QLabel>("PasswordInfo")->isHidden());
  const wire::Json body = tab.sent(kChangePath).front();
  // The id is a string in this request, while the reset sends it as a number.
  QVERIFY(body["userIDChPs"] == wire::Json("12"));
  QVERIFY(body["newphash"] == wire::Json("new word"));
  QVERIFY(body["sk"] == wire::Json(kKey));
  const qint64 z = body["z"].get<qint64>();
  // The client's clock reading must lie between the second noted before the press and the present
  // one.
  QVERIFY(z >= before && z <= QDateTime::currentSecsSinceEpoch());
  // The date text is rebuilt from the z that was sent. Both oldphash and scc must follow from it,
  // so a client that read the clock again for one of them could fail here. "1.0.0" is the default
  // client version.
  const std::string date = wire::proofDateText("1.0.0", z);
  QVERIFY(body["oldphash"] == wire::Json(wire::loginProof(wire::passwordDigest("old \"word\\"), date)));
  QVERIFY(body["scc"] == wire::Json(wire::proofDateDigest(date)));
  // Lets the one held reply go before the server is torn down.
  tab.server().release(1);
}

// A reply with status 200 other than "success" is shown as the server wrote it, with angle
// brackets escaped: "<i>" becomes "&lt;i&gt;" while "[b]" stays as it is. A 500 with no body gets
// the client's own message.
void AccountTabTest::passwordRepliesAreShownEscaped_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("shown");
  QTest::newRow("a refusal") << 200 << "WRONG OLD PASSWORD" << "WRONG OLD PASSWORD";
  QTest::newRow("markup in the reply") << 200 << "[b]no[/b] <i>x</i>" << "[b]no[/b] &lt;i&gt;x&lt;/i&gt;";
  QTest::newRow("a failed request") << 500 << "" << "THE GAME SERVER COULD NOT BE REACHED";
}

void AccountTabTest::passwordRepliesAreShownEscaped() {
  QFETCH(int, status);
  QFETCH(QString, reply);
  QFETCH(QString, shown);
  AccountTab tab;
  // Set before the press, so the answer is ready when the request arrives.
  tab.answerChange(status, reply.toStdString());
  tab.press("OptionsAccountPassword");
  tab.type("OldPass", QStringLiteral("old-word"));
  tab.type("Password", QStringLiteral("new-word"));
  tab.type("Confirm", QStringLiteral("new-word"));
  tab.press("UpdatePassword");
  auto* info = tab.find<QLabel>("PasswordInfo");
  QVERIFY(QTest::qWaitFor([&] { return info->isVisible(); }, kWait));
  QVERIFY2(info->text().contains(shown), qPrintable(info->text()));
  QVERIFY(info->text().contains(kRed));
  // The square-bracket tag must not have been turned into real markup on the way to the label.
  QVERIFY(!info->text().contains(QStringLiteral("<b>")));
  QCOMPARE(tab.find<QLineEdit>("OldPass")->text(), QStringLiteral("old-word"));
  QVERIFY(tab.panel("PasswordChanged")->isHidden());
}

void AccountTabTest::successEmptiesTheFormAndShowsTheNotice() {
  AccountTab tab;
  tab.answerChange(200, "success");
  tab.press("OptionsAccountPassword");
  // The form is still empty here, so this leaves the message for an invalid old password in the
  // label.
  tab.press("UpdatePassword");  // a message first, which success clears
  tab.type("OldPass", QStringLiteral("old-word"));
  tab.type("Password", QStringLiteral("new-word"));
  tab.type("Confirm", QStringLiteral("new-word"));
  tab.press("UpdatePassword");
  QWidget* notice = tab.panel("PasswordChanged");
  // The notice appears only once the reply has been handled, so the label and the fields are read
  // after it.
  QVERIFY(QTest::qWaitFor([&] { return notice->isVisible(); }, kWait));
  auto* info = tab.find<QLabel>("PasswordInfo");
  QVERIFY(info->isHidden());
  QVERIFY(info->text().isEmpty());
  for (const char* field : {"OldPass", "Password", "Confirm"}) QVERIFY(tab.find<QLineEdit>(field)->text().isEmpty());
  tab.press("PasswordUpdatedOK");
  QVERIFY(notice->isHidden());
}

// Each eye must act on its own field: Password mode at first, Normal while the pointer is over the
// eye, and Password again once it leaves.
void AccountTabTest::eyesShowTheirFieldWhileThePointerIsOver() {
  AccountTab tab;
  tab.press("OptionsAccountPassword");
  const struct {
    const char* eye;
    const char* field;
  } eyes[] = {{"EyeOld", "OldPass"}, {"Eye", "Password"}, {"EyeConfirm", "Confirm"}};
  // Any widget away from the eyes would do; moving onto it makes the pointer leave the eye.
  QWidget* away = tab.find<QWidget>("UpdatePassword");
  for (const auto& [eyeName, fieldName] : eyes) {
    auto* eye = tab.find<QAbstractButton>(eyeName);
    QLineEdit* field = tab.find<QLineEdit>(fieldName);
    QVERIFY(!eye->icon().isNull());
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QTest::mouseMove(eye);
    // Enter and leave events arrive through the event loop, so the mode is polled rather than read
    // once.
    QTRY_COMPARE(field->echoMode(), QLineEdit::Normal);
    QTest::mouseMove(away);
    QTRY_COMPARE(field->echoMode(), QLineEdit::Password);
  }
  // Leaving masks a field even when something else had shown it plain.
  QLineEdit* old = tab.find<QLineEdit>("OldPass");
  QTest::mouseMove(tab.find<QWidget>("EyeOld"));
  QTRY_COMPARE(old->echoMode(), QLineEdit::Normal);
  old->setEchoMode(QLineEdit::Normal);
  QTest::mouseMove(away);
  QTRY_COMPARE(old->echoMode(), QLineEdit::Password);
}

void AccountTabTest::resetAsksFirstThenSendsAndShowsTheReply() {
  AccountTab tab;
  tab.server().respond(kResetPath, 200, "YOUR ACCOUNT HAS BEEN [RESET]");
  tab.press("OptionsAccountReset");
  QWidget* confirmation = tab.panel("ResetAccount");
  tab.press("ResetAccountButton");
  QVERIFY(confirmation->isVisible());
  tab.press("ResetNo");
  QVERIFY(confirmation->isHidden());
  // Answering no must send nothing; the wait gives a stray request time to show up.
  QTest::qWait(200);
  QVERIFY(tab.sent(kResetPath).empty());

  // Taken before the reset is confirmed, so that a later rise can only come from fetches after
  // this point, not from the login.
  const int fetchesBefore = tab.userFetches();
  tab.press("ResetAccountButton");
  const qint64 before = QDateTime::currentSecsSinceEpoch();
  tab.press("ResetYes");
  QVERIFY(confirmation->isHidden());
  QVERIFY(tab.waitFor(kResetPath, 1));
  const qint64 after = QDateTime::currentSecsSinceEpoch();
  const wire::Json body = tab.sent(kResetPath).front();
  QVERIFY(body["userIDReset"] == wire::Json(12));
  QVERIFY(body["sk"] == wire::Json(kKey));
  const QString word = tab.services()->settings().resetProofText;
  QCOMPARE(word, QStringLiteral("rset"));
  // The minute may turn between the two readings. With before at 10:04:59 and after at 10:05:00
  // the client may have hashed "rset04" or "rset05", so either digest is accepted.
  QVERIFY(body["th"] == wire::Json(resetDigest(word, before)) || body["th"] == wire::Json(resetDigest(word, after)));

  auto* info = tab.find<QLabel>("ResetInfo");
  QVERIFY(QTest::qWaitFor([&] { return info->isVisible(); }, kWait));
  // The reply's square brackets have to survive into the label.
  QVERIFY2(info->text().contains(QStringLiteral("YOUR ACCOUNT HAS BEEN [RESET]")), qPrintable(info->text()));
  QVERIFY(info->text().contains(QStringLiteral("center")));
  // A reset changes the account on the server, so the client must load the user's record anew.
  QVERIFY2(QTest::qWaitFor([&] { return tab.userFetches() > fetchesBefore; }, kWait), "the record is fetched again");

  // The next load of the panel hides and empties the message.
  tab.press("Options");
  QVERIFY(info->isHidden());
  QVERIFY(info->text().isEmpty());
}

void AccountTabTest::aFailedResetShowsAMessage() {
  AccountTab tab;
  // An empty body leaves no server text to show, so the client falls back on the same message as
  // for a failed password change.
  tab.server().respond(kResetPath, 500, "");
  tab.press("OptionsAccountReset");
  tab.press("ResetAccountButton");
  tab.press("ResetYes");
  auto* info = tab.find<QLabel>("ResetInfo");
  QVERIFY(QTest::qWaitFor([&] { return info->isVisible(); }, kWait));
  QVERIFY2(info->text().contains(QStringLiteral("THE GAME SERVER COULD NOT BE REACHED")), qPrintable(info->text()));
}

QTEST_MAIN(AccountTabTest)
#include "AccountTabTest.moc"
