// triad: the desktop client.
#include <QApplication>
#include <QStandardPaths>

#include "Main.h"
#include "platform/ClientSettings.h"
#include "platform/FrameClock.h"
#include "singletons/GlobalServices.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Set before the data location is asked for, because Qt builds that path from the application
  // name.
  QApplication::setApplicationName(QStringLiteral("triad"));
  const ClientSettings settings = ClientSettings::load(QApplication::arguments());
  // Declared before the window: locals are destroyed in reverse order, so the services outlive it.
  GlobalServices globals(settings, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

  Main loading;
  loading.setWindowTitle(QStringLiteral("Triad"));
  loading.resize(1168, 730);
  loading.show();
  globals.frameClock().start();
  return app.exec();
}
