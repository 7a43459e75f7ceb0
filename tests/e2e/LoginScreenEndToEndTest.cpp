// The log-in screen against the real triad-server: a new player registers through the
// screen and is handed over to the lobby; then logs in automatically from the remembered
// log-in (its digest, not the password); another logs in with the password; a wrong
// password is refused.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include "PlayerInput.h"
#include "TestServices.h"
#include "LocalServer.h"
#include "ingame/Screens.h"
#include "data/users/User.h"
#include "ingame/login/LogIn.h"
#include "ingame/login/RememberedLogin.h"
#include "platform/FrameClock.h"
#include "platform/RichText.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "window/FrameControls.h"
#include "window/Menubar.h"
#include "wire/CompactJson.h"

namespace {

constexpr int kWait = 30000;  // ms; a bound on waiting, never a measure

const QString kPlayer = QStringLiteral("Selene Tide-7");
const QString kPassword = QStringLiteral("moon \"tide\" \\ пароль");

// One run of the client up to the log-in screen, without the loading screen.
struct Client {
  explicit Client(const QString& baseUrl) {
    ClientSettings settings = TestServices::settingsFor(baseUrl);
    services = std::make_unique<GlobalServices>(settings,
                                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    services->frameClock().start();
    menubar = std::make_unique<Menubar>(gameScreens());
    // The lobby stands in as a plain screen the frame counts.
    menubar->screens().add(QStringLiteral("Lobby"), [this](FrameControls&, QWidget* host) -> QWidget* {
      ++lobbies;
      return new QWidget(host);
    });
  }
  ~Client() {
    screen.reset();
    menubar.reset();
    services->frameClock().stop();
    services.reset();
  }
  LogIn& open() {
    screen.reset();
    screen = std::make_unique<LogIn>(*menubar);
    lobbies = 0;
    return *screen;
  }
  template <class T>
  T* find(const char* name) const {
    return screen->findChild<T*>(QString::fromLatin1(name));
  }
  void click(const char* button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
  void type(const char* field, const QString& text) const { typeInto(find<QLineEdit>(field), text); }
  void register_(const QString& name, const QString& password) const {
    click("Registration");
    type("RegUsername", name);
    type("RegPassword", password);
    type("RegConfirm", password);
    click("RegisterAccount");
  }
  void setStoredAutologin(bool autologin) const {
    wire::Json options = services->fileManager().readOptions();
    options["autologin"] = autologin;
    services->fileManager().saveOptions(options);
  }
  bool handedOver() const { return QTest::qWaitFor([this] { return lobbies == 1; }, kWait); }

  std::unique_ptr<GlobalServices> services;
  std::unique_ptr<Menubar> menubar;
  std::unique_ptr<LogIn> screen;
  int lobbies = 0;
};

}  // namespace

class LoginScreenEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void newPlayerRegistersAndIsHandedOver();
  void rememberedLogInLogsInAutomatically();
  void playerLogsInWithThePassword();
  void wrongPasswordIsRefused();
  void cleanupTestCase() { _world.server.stop(); }

 private:
  LocalServer _world;
};

void LoginScreenEndToEndTest::initTestCase() {
  const QString problem = _world.start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Registered with Remember and auto-login ticked: the registration's own name and digest are
// remembered.
void LoginScreenEndToEndTest::newPlayerRegistersAndIsHandedOver() {
  Client client(_world.server.baseUrl());
  client.open();
  client.find<QCheckBox>("RememberCheck")->setChecked(true);
  client.find<QCheckBox>("LoginCheck")->setChecked(true);
  client.register_(kPlayer, kPassword);
  QVERIFY2(client.handedOver(), qPrintable(client.find<QLabel>("RegMessage")->text()));
  LoggedUser& session = client.services->loggedUser();
  QVERIFY(session.current_user != nullptr && session.sk.has_value());
  QCOMPARE(session.current_user->getName(), kPlayer);
  QVERIFY(client.find<QWidget>("RegMessage")->isHidden());
  const wire::Json stored = client.services->fileManager().readRemember();
  QCOMPARE(stored, RememberedLogin::fromPassword(kPlayer, kPassword).toStored());
  QVERIFY(wire::compact(stored).find(kPassword.toStdString()) == std::string::npos);
}

// The server takes the proof built from the stored digest.
void LoginScreenEndToEndTest::rememberedLogInLogsInAutomatically() {
  Client client(_world.server.baseUrl());
  client.open();
  QCOMPARE(client.find<QLineEdit>("Username")->text(), kPlayer);
  QVERIFY(client.screen->holdsRememberedPassword());
  QVERIFY2(client.handedOver(), qPrintable(client.find<QLabel>("Message")->text()));
  QCOMPARE(client.services->loggedUser().current_user->getName(), kPlayer);
}

// A second player, so that no proof of the first is sent twice in one minute.
void LoginScreenEndToEndTest::playerLogsInWithThePassword() {
  const QString player = QStringLiteral("Orion_Vale");
  const QString password = QStringLiteral("\\ \"quoted\" звезда");
  Client client(_world.server.baseUrl());
  client.setStoredAutologin(false);
  client.open();
  client.find<QCheckBox>("RememberCheck")->setChecked(false);
  client.register_(player, password);
  QVERIFY2(client.handedOver(), qPrintable(client.find<QLabel>("RegMessage")->text()));

  client.open();
  QCOMPARE(client.find<QLineEdit>("Username")->text(), QString());
  client.type("Username", player);
  client.type("Password", password);
  client.click("Login");
  QVERIFY2(client.handedOver(), qPrintable(client.find<QLabel>("Message")->text()));
  QCOMPARE(client.services->loggedUser().current_user->getName(), player);
}

void LoginScreenEndToEndTest::wrongPasswordIsRefused() {
  Client client(_world.server.baseUrl());
  client.open();
  QSignalSpy refused(&client.services->loggedUser(), &LoggedUser::invalid_login);
  client.type("Username", kPlayer);
  client.type("Password", kPassword + QStringLiteral("!"));
  client.click("Login");
  QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, kWait);
  QCOMPARE(client.find<QLabel>("Message")->text(),
           RichText::toQtRichText(QStringLiteral("[center][color=#ee3e34]INVALID CREDENTIALS[/color][/center]")));
  QCOMPARE(client.find<QLineEdit>("Password")->text(), QString());
  QCOMPARE(client.lobbies, 0);
}

QTEST_MAIN(LoginScreenEndToEndTest)
#include "LoginScreenEndToEndTest.moc"
