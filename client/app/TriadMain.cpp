// triad: the desktop client.
#include <QApplication>
#include <QStandardPaths>

#include "ingame/Screens.h"
#include "platform/ClientSettings.h"
#include "platform/FrameClock.h"
#include "singletons/GlobalServices.h"
#include "window/Menubar.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Must come before the data folder is looked up below, because Qt builds AppDataLocation from
  // the application name.
  QApplication::setApplicationName(QStringLiteral("triad"));
  const ClientSettings settings = ClientSettings::load(QApplication::arguments());
  GlobalServices globals(settings, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

  // Declared after globals, so the window is destroyed first, while the services still exist.
  Menubar frame(gameScreens());
  frame.openLoadingScreen();
  frame.show();
  globals.frameClock().start();
  return app.exec();
}
