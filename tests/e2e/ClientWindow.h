#pragma once
// The client in-process over the real server: the global services on the test's data folder
// (XDG_DATA_HOME of LocalServer), the window frame shown and its loading screen run until the
// log-in screen is up.
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <string>

#include "TestServices.h"
#include "ingame/Screens.h"
#include "ingame/login/LogIn.h"
#include "ingame/main/MainPages.h"
#include "platform/FrameClock.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "window/Menubar.h"

struct ClientWindow {
  std::unique_ptr<GlobalServices> services;
  std::unique_ptr<Menubar> menubar;

  // True once the log-in screen is up; waits at most wait ms for each step.
  bool start(const QString& baseUrl, int wait) {
    services = std::make_unique<GlobalServices>(TestServices::settingsFor(baseUrl),
                                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    services->frameClock().start();
    menubar = std::make_unique<Menubar>(gameScreens());
    menubar->show();
    if (!QTest::qWaitForWindowExposed(menubar.get())) return false;
    menubar->openLoadingScreen();
    return QTest::qWaitFor([&] { return qobject_cast<LogIn*>(menubar->currentScreen()) != nullptr; }, wait);
  }

  // Logs in with a session the server gave and waits at most wait ms for the lobby.
  MainPages* enterLobby(qint64 id, const std::string& sk, int wait) {
    services->loggedUser().login(QStringLiteral("%1|%2").arg(id).arg(QString::fromStdString(sk)));
    MainPages* lobby = nullptr;
    QTest::qWaitFor([&] { return (lobby = qobject_cast<MainPages*>(menubar->currentScreen())) != nullptr; }, wait);
    return lobby;
  }

  void stop() {
    menubar.reset();
    if (services) services->frameClock().stop();
    services.reset();
  }
};
