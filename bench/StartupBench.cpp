// Start-up benchmark: the client's loading screen against the real triad-server on the
// content pack, once with an empty cache (cold) and once with the cache the first run left
// (warm). Each run is measured from the first request sent to the hand-over to the log-in
// screen, in frames of the frame clock (60 a second) and in milliseconds; the hand-over
// includes the loading screen's fixed 0.6 s wait.
//
// Run:
//   cmake --build build --target startup_bench
//   build/bin/startup_bench
// It starts its own server on an ephemeral loopback port, uses temporary data directories
// and the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <optional>

#include "TestServices.h"
#include "ingame/loading/Main.h"
#include "ServerProcess.h"
#include "platform/FrameClock.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/Requests.h"

namespace {

constexpr int kGiveUpMs = 120000;

struct Measurement {
  quint64 frames = 0;
  qint64 milliseconds = 0;
  int requests = 0;
  int files = 0;
};

std::optional<Measurement> startOnce(const QString& baseUrl) {
  ClientSettings settings = TestServices::settingsFor(baseUrl);
  GlobalServices services(settings, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  FrameClock& clock = services.frameClock();

  Measurement measurement;
  QElapsedTimer sinceFirstRequest;
  quint64 firstFrame = 0;
  QObject::connect(&services.requests(), &Requests::started, [&] {
    if (measurement.requests++ == 0) {
      sinceFirstRequest.start();
      firstFrame = clock.frameCount();
    }
  });

  Main screen;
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

void print(const char* label, const Measurement& m) {
  std::printf("%s start: %llu frames, %lld ms, %d requests, %d files\n", label,
              static_cast<unsigned long long>(m.frames), static_cast<long long>(m.milliseconds), m.requests, m.files);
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
  print("cold", *cold);
  print("warm", *warm);
  return 0;
}
