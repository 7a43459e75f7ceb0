// Idle battle screen benchmark: the client's share of one core while its battle screen waits
// for the opponent (the poll once a second, answered by a loopback server with the state the
// screen holds, and the turn clock running), beside its anchor, the same client with the
// frame clock running and no screen, measured in the same run. Prints both shares and the
// ratio; the goal is under 2 % of one core.
//
// Run:
//   cmake --build build --target battle_idle_bench
//   QT_QPA_PLATFORM=offscreen build/bin/battle_idle_bench [--seconds S]   (default 20 s each)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <functional>

#include "BattleFixture.h"
#include "ingame/battle/BattleScene.h"
#include "singletons/BattleManager.h"
#include "wire/CompactJson.h"

namespace {

constexpr double kGoalPercent = 2.0;
constexpr int kSettleMs = 6000;

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Per cent of one core the process used while the event loop ran for seconds.
double shareOverIdle(int seconds) {
  QElapsedTimer wall;
  const double cpuBefore = cpuSeconds();
  wall.start();
  QTest::qWait(seconds * 1000);
  return 100.0 * (cpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int seconds = 20;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::max(1, std::atoi(argv[i + 1]));
  }
  BattleFixture battle;
  // The opponent's turn, answered by the state the screen already holds: nothing changes.
  const wire::Json state = BattleFixture::matchState(true, 1);
  battle.hold(state);
  battle.respond(BattleFixture::kMatchState, wire::compact(state));

  const double anchor = shareOverIdle(seconds);
  BattleScene& scene = battle.open();
  if (!scene.finished_loading()) {
    std::fprintf(stderr, "the battle screen did not load\n");
    return 1;
  }
  // Idle: the health bars have run to the state's values.
  QTest::qWait(kSettleMs);
  const std::size_t pollsBefore = battle.bodiesOf(BattleFixture::kMatchState).size();
  const double idle = shareOverIdle(seconds);
  const std::size_t polls = battle.bodiesOf(BattleFixture::kMatchState).size() - pollsBefore;

  std::printf("idle client, no screen (anchor): %.2f %% of one core over %d s\n", anchor, seconds);
  std::printf("idle battle screen:              %.2f %% of one core over %d s, %zu polls\n", idle, seconds, polls);
  std::printf("ratio battle / anchor:           %.2f\n", anchor > 0 ? idle / anchor : 0.0);
  std::printf("goal under %.0f %%:                 %s\n", kGoalPercent, idle < kGoalPercent ? "met" : "missed");
  return 0;
}
