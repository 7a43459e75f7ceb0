/*
 * Drives the log-in screen against a local server, with scripted replies and real services behind
 * it. The screen stands alone after open() or sits in the window frame after openInFrame(), and
 * screen() finds whichever is in use, so the helpers that look up widgets work for both. Tests set
 * replies and stored options before opening, then type and press, and read what reached the server
 * through sent().
 */
#include "LoginFixture.h"

#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QFocusEvent>
#include <QLabel>
#include <QtTest>

#include "PlayerInput.h"
#include "ingame/Screens.h"
#include "platform/FrameClock.h"
#include "singletons/FileManager.h"
#include "window/TextEntryBox.h"
#include "wire/CompactJson.h"
#include "wire/Digest.h"

namespace {

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure

}  // namespace

// The services need the server's address, so _server has to be declared before _services in the
// class: members are built in that order, whatever this list says.
LoginFixture::LoginFixture() : _services(_server.baseUrl()) {
  _services->frameClock().start();
  _menubar = std::make_unique<Menubar>(gameScreens());
  serveUser(wire::compact(wire::Json{{"id_user", kUserId}, {"name", kUserName}, {"hasImage", 0}, {"clan", nullptr}}));
}

// The screen was built on the menubar, so it goes first, and the clock stops once both are gone.
LoginFixture::~LoginFixture() {
  _screen.reset();
  _menubar.reset();
  _services->frameClock().stop();
}

void LoginFixture::storeOptions(bool remember, bool autologin) const {
  wire::Json options = FileManager::default_options();
  options["remember"] = remember;
  options["autologin"] = autologin;
  _services->fileManager().saveOptions(options);
}

void LoginFixture::storeRemembered(const wire::Json& value) const { _services->fileManager().saveRemember(value); }

// The file's name is the MD5 of the cache word. A remembered value must have been stored before,
// or the check for the file fails.
void LoginFixture::corruptRemembered() const {
  const std::string word = _services->settings().cacheWords.remember.toStdString();
  QFile file(QDir(_services.dataDir()).filePath(QString::fromStdString(wire::md5Hex(word))));
  QVERIFY(file.exists());
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The length is given because of the zero byte: 20 characters and 3 bytes make 23, while a plain
  // C string would end at 21.
  file.write("not a stored record \xff\x00\x01", 23);
}

void LoginFixture::answerLogin(int status, const std::string& body) { _server.respond("/login/", status, body); }

void LoginFixture::answerRegistration(int status, const std::string& body) { _server.respond("/rgzst/", status, body); }

// Both spellings are served, since a path that begins with a slash gets a doubled one after the
// base URL.
void LoginFixture::serveUser(const std::string& record) {
  _server.respond("//get/user/", 200, record);
  _server.respond("/get/user/", 200, record);
}

LogIn& LoginFixture::open() {
  _screen.reset();
  _screen = std::make_unique<LogIn>(*_menubar);
  _screen->resize(Menubar::kDefaultWidth, Menubar::kDefaultHeight);
  return *_screen;
}

LogIn& LoginFixture::openInFrame() {
  // A screen left over from open() would hide the framed one from screen().
  _screen.reset();
  _menubar->show();
  _menubar->openLoginScreen();
  _menubar->activateWindow();
  QTest::qWaitForWindowActive(_menubar.get());
  return screen();
}

// One of the two open methods must have run. The reference lasts until the screen is rebuilt.
LogIn& LoginFixture::screen() const {
  if (_screen != nullptr) return *_screen;
  auto* framed = qobject_cast<LogIn*>(_menubar->currentScreen());
  Q_ASSERT(framed != nullptr);
  return *framed;
}

std::vector<wire::Json> LoginFixture::sent(const std::string& path) const {
  std::vector<wire::Json> bodies;
  for (const auto& seen : _server.seen()) {
    if (seen.path == path) bodies.push_back(wire::parse(seen.body));
  }
  return bodies;
}

bool LoginFixture::waitForRequests(const std::string& path, int count) const {
  return QTest::qWaitFor([&] { return static_cast<int>(sent(path).size()) >= count; }, kWait);
}

QLabel* LoginFixture::loginMessage() const { return find<QLabel>("Message"); }
QLabel* LoginFixture::registerMessage() const { return find<QLabel>("RegMessage"); }
TextEntryBox* LoginFixture::textBox() const { return find<TextEntryBox>("TextBox"); }

void LoginFixture::press(const char* button) const {
  auto* pressed = find<QAbstractButton>(button);
  QVERIFY2(pressed != nullptr, button);
  QTest::mouseClick(pressed, Qt::LeftButton);
}

void LoginFixture::pressInBox(const char* button) const {
  auto* pressed = textBox()->findChild<QAbstractButton*>(QString::fromLatin1(button));
  QVERIFY2(pressed != nullptr, button);
  QTest::mouseClick(pressed, Qt::LeftButton);
}

void LoginFixture::type(const char* field, const QString& text) const {
  QLineEdit* typedInto = this->field(field);
  QVERIFY2(typedInto != nullptr, field);
  typeInto(typedInto, text);
}

// The event goes straight to the field, so its reaction can be tested without an active window.
// The application's real focus does not move.
void LoginFixture::focus(const char* field) const {
  QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(this->field(field), &focusIn);
}
