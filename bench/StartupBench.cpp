// Start-up benchmark: the client's loading screen against the real triad-server on the
// content pack, once with an empty cache (cold) and once with the cache the first run left
// (warm). Each run is measured from the first request sent to the hand-over to the log-in
// screen, in frames of the frame clock (60 a second) and in milliseconds; the hand-over
// includes the loading screen's fixed 0.6 s wait. Beside each time it prints the start's
// floor and the ratio to it: a warm start cannot beat the wait plus one loopback round trip
// (measured in the same run), a cold one the wait, the round trip and one frame for each
// further request of the server pool, which starts one request per frame. A third figure is
// the idle client's share of a core over 20 s on the log-in screen.
//
// Run:
//   cmake --build build --target startup_bench
//   build/bin/startup_bench
// It starts its own server on an ephemeral loopback port, uses temporary data directories
// and the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "TestServices.h"
#include "ingame/loading/Main.h"
#include "ServerProcess.h"
#include "ingame/Screens.h"
#include "ingame/login/LogIn.h"
#include "platform/FrameClock.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/Requests.h"
#include "window/Menubar.h"

namespace {

constexpr int kGiveUpMs = 120000;
constexpr double kLeavingWaitMs = 600.0;
constexpr int kRoundTrips = 5;
constexpr int kIdleSeconds = 20;
constexpr int kSettleMs = 1000;

struct Measurement {
  quint64 frames = 0;
  qint64 milliseconds = 0;
  int requests = 0;
  int serverRequests = 0;  // of the server pool
  int files = 0;
  double framePeriodMs = 0;
};

std::optional<Measurement> startOnce(const QString& baseUrl) {
  ClientSettings settings = TestServices::settingsFor(baseUrl);
  GlobalServices services(settings, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  FrameClock& clock = services.frameClock();

  Measurement measurement;
  QElapsedTimer sinceFirstRequest;
  quint64 firstFrame = 0;
  measurement.framePeriodMs = 1000.0 / clock.framesPerSecond();
  QObject::connect(&services.requests(), &Requests::started, [&](const QString& method) {
    if (method == QLatin1String("POST")) ++measurement.serverRequests;
    if (measurement.requests++ == 0) {
      sinceFirstRequest.start();
      firstFrame = clock.frameCount();
    }
  });

  Main screen;
  screen.show();  // drawn as the player sees it: every count change reaches a visible bar
  QEventLoop loop;
  bool handedOver = false;
  QObject::connect(&screen, &Main::loginScreenRequested, [&] {
    measurement.milliseconds = sinceFirstRequest.elapsed();
    measurement.frames = clock.frameCount() - firstFrame;
    measurement.files = services.fileManager().filesLoaded();
    handedOver = true;
    loop.quit();
  });
  QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
  clock.start();
  loop.exec();
  clock.stop();
  if (!handedOver) return std::nullopt;
  return measurement;
}

// The median of a few small catalog requests, each the first of its own connection as the
// digest table is (a later POST on a kept-alive Qt connection waits out the peer's delayed
// acknowledgement); a first one beforehand warms the network stack up.
std::optional<double> roundTripMs(const QString& baseUrl) {
  std::vector<double> times;
  for (int i = 0; i <= kRoundTrips; ++i) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(baseUrl + "get/characters/"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html"));
    QElapsedTimer timer;
    timer.start();
    QNetworkReply* reply = network.post(request, QByteArrayLiteral(R"({"id":1})"));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    loop.exec();
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    reply->deleteLater();
    if (!ok) return std::nullopt;
    if (i > 0) times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void waitMs(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Looks every 10 ms, and gives up after kGiveUpMs.
template <class Condition>
bool waitUntil(Condition condition) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > kGiveUpMs) return false;
    waitMs(10);
  }
  return true;
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The whole client in its window frame, from the loading screen to the log-in screen; then
// the share of a core it takes while nobody touches it.
std::optional<double> idleShareOnLogIn(const QString& baseUrl) {
  GlobalServices services(TestServices::settingsFor(baseUrl),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  Menubar frame(gameScreens());
  frame.openLoadingScreen();
  frame.show();
  services.frameClock().start();
  const bool onLogIn = waitUntil([&] { return qobject_cast<LogIn*>(frame.currentScreen()) != nullptr; });
  std::optional<double> share;
  if (onLogIn) {
    waitMs(kSettleMs);
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    waitMs(kIdleSeconds * 1000);
    share = (cpuSeconds() - cpuBefore) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
  }
  services.frameClock().stop();
  return share;
}

void print(const char* label, const Measurement& m, double floorMs) {
  std::printf("%s start: %llu frames, %lld ms, %d requests (%d of the server pool), %d files; floor %.0f ms, %.3f x\n",
              label, static_cast<unsigned long long>(m.frames), static_cast<long long>(m.milliseconds), m.requests,
              m.serverRequests, m.files, floorMs, static_cast<double>(m.milliseconds) / floorMs);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  QTemporaryDir serverData;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("triad"));

  ServerProcess server;
  if (!server.start(TRIAD_SERVER_BINARY, TRIAD_CONTENT_PACK, serverData.path())) {
    std::fprintf(stderr, "startup_bench: %s\n", qPrintable(server.error()));
    return 1;
  }
  const auto cold = startOnce(server.baseUrl());
  const auto warm = cold ? startOnce(server.baseUrl()) : std::nullopt;
  if (!cold || !warm) {
    std::fprintf(stderr, "startup_bench: the %s start did not reach the hand-over\n", cold ? "warm" : "cold");
    return 1;
  }
  const auto roundTrip = roundTripMs(server.baseUrl());
  const auto idle = idleShareOnLogIn(server.baseUrl());
  if (!roundTrip || !idle) {
    std::fprintf(stderr, "startup_bench: the %s\n", roundTrip ? "log-in screen did not come" : "round trip failed");
    return 1;
  }
  // The digest table is the one round trip; each further server request waits its frame.
  const double warmFloor = kLeavingWaitMs + *roundTrip;
  const double coldFloor = warmFloor + (cold->serverRequests - 1) * cold->framePeriodMs;
  print("cold", *cold, coldFloor);
  print("warm", *warm, warmFloor);
  std::printf("loopback round trip: %.2f ms (median of %d)\n", *roundTrip, kRoundTrips);
  std::printf("idle on the log-in screen: %.3f %% of a core over %d s\n", *idle * 100.0, kIdleSeconds);
  return 0;
}
