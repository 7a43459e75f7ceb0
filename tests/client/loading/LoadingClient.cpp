/*
 * Starts the services, the loading screen and the frame clock in that order, and takes them down
 * in reverse. Tests then read the screen through child widgets found by object name, so those
 * names must match the screen's own.
 */
#include "LoadingClient.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ingame/loading/LoadingProgressBar.h"
#include "platform/FrameClock.h"
#include "singletons/Requests.h"

namespace {

ClientSettings settingsFor(const QString& baseUrl, int recordFetchAttempts) {
  ClientSettings settings = TestServices::settingsFor(baseUrl);
  settings.recordFetchAttempts = recordFetchAttempts;
  return settings;
}

}  // namespace

LoadingClient::LoadingClient(const QString& baseUrl, const QString& dataDir, int recordFetchAttempts)
    : _services(settingsFor(baseUrl, recordFetchAttempts), dataDir) {
  // This spy is attached before the screen exists, so requests sent while the screen is being
  // built are recorded too.
  _started = std::make_unique<QSignalSpy>(&_services->requests(), &Requests::started);
  _screen = std::make_unique<Main>();
  _handedOver = std::make_unique<QSignalSpy>(_screen.get(), &Main::loginScreenRequested);
  _services->frameClock().setFramesPerSecond(0);
  _services->frameClock().start();
}

LoadingClient::~LoadingClient() {
  _services->frameClock().stop();
  _handedOver.reset();
  _screen.reset();
  _started.reset();
}

bool LoadingClient::failedShown() const {
  // isHidden reports a widget's own state, so this works even if the screen itself was never
  // shown, when isVisible would be false.
  return !_screen->findChild<QPushButton*>("Retry")->isHidden() && !_screen->findChild<QLabel*>("Problem")->isHidden();
}

QString LoadingClient::problemText() const { return _screen->findChild<QLabel*>("Problem")->text(); }

QString LoadingClient::statusText() const { return _screen->findChild<QLabel*>("Status")->text(); }

QString LoadingClient::labelText() const {
  return _screen->findChild<LoadingProgressBar*>("ProgressBar")->labelText();
}

void LoadingClient::clickRetry() { QTest::mouseClick(_screen->findChild<QPushButton*>("Retry"), Qt::LeftButton); }
