#pragma once
// The log-in screen over a small test server: the global services on a data directory made
// for the test, the window frame, and the screen built the way the frame builds it.
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "TestHttpServer.h"
#include "TestServices.h"
#include "ingame/login/LogIn.h"
#include "singletons/GlobalServices.h"
#include "window/Menubar.h"
#include "wire/Json.h"

class QCheckBox;
class QLabel;
class QToolButton;
class QPushButton;
class TextEntryBox;

class LoginFixture {
 public:
  static constexpr qint64 kUserId = 12;
  static constexpr char kUserName[] = "Vela";

  LoginFixture();
  ~LoginFixture();

  // The stored records the next screen finds.
  void storeOptions(bool remember, bool autologin) const;
  void storeRemembered(const wire::Json& value) const;
  // Overwrites the remembered log-in's file with bytes that are no encrypted record.
  void corruptRemembered() const;

  // How the server answers "login/" and "rgzst/"; a reply with "|" logs in kUserId, whose
  // record the server serves.
  void answerLogin(int status, const std::string& body);
  void answerRegistration(int status, const std::string& body);
  void serveUser(const std::string& record);

  LogIn& open();
  // The log-in screen as the player meets it: inside the shown window frame, which the frame
  // builds (and rebuilds on F5 or Log out); screen() follows the frame's current screen.
  LogIn& openInFrame();
  LogIn& screen() const;
  Menubar& menubar() { return *_menubar; }
  GlobalServices& services() { return *_services; }
  TestHttpServer& server() { return _server; }

  // The bodies of the requests sent to a path so far.
  std::vector<wire::Json> sent(const std::string& path) const;
  // Waits (bounded) until the path has had count requests.
  bool waitForRequests(const std::string& path, int count) const;

  template <class T>
  T* find(const char* name) const {
    return screen().findChild<T*>(QString::fromLatin1(name));
  }
  QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
  // As the player does: a click on a button of the screen or of its text-entry box, keys typed
  // into an emptied field, the focus given to a field.
  void press(const char* button) const;
  void pressInBox(const char* button) const;
  void type(const char* field, const QString& text) const;
  void focus(const char* field) const;
  QLabel* loginMessage() const;
  QLabel* registerMessage() const;
  TextEntryBox* textBox() const;

 private:
  TestHttpServer _server;
  TestServices _services;
  std::unique_ptr<Menubar> _menubar;
  std::unique_ptr<LogIn> _screen;
};
