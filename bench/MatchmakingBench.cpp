// Matchmaking benchmark: 2,000 registered players with sessions enter the ladder (half),
// quick (four in ten) and private (one in ten, in pairs naming each other) queues within
// the first minute and poll every 5 s until paired, the way the lobby does. The server is
// the real router with every route over the built pack and a SQLite store; its clock is
// simulated, so the run takes seconds while the queues see minutes. Each request goes
// through the router in this process, so its CPU time is the server's own work (body
// parse, session check, rules, store) without the network.
//
// Prints the pairing latency (simulated seconds from entry to the reply that reports the
// match) at p50 and p99, and the CPU time per matchmaking request at p50, p99 and mean.
// The anchor, measured in the same run, is the CPU time of the lobby's own record request
// ("/get/user/"); the ratio says what a matchmaking request costs against it.
//
// Run:
//   cmake --build build --target matchmaking_bench
//   build/bin/matchmaking_bench [players]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "server/Services.h"
#include "server/Settings.h"
#include "server/api/Router.h"
#include "server/core/accounts/SecretKey.h"
#include "server/core/catalog/CatalogLoader.h"
#include "server/store/SqliteStore.h"
#include "tests/server/MatchmakingBodies.h"
#include "wire/CompactJson.h"
#include "wire/Proof.h"

namespace {

using namespace matchmaking_bodies;
using wire::Json;

constexpr long long kPollSeconds = 5;
constexpr long long kArrivalSeconds = 60;
constexpr long long kGiveUpSeconds = 3600;  // simulated; the run stops by itself

double threadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

double mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double v : values) sum += v;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

struct Bench {
  explicit Bench(const std::filesystem::path& data)
      : catalog(server::catalog::loadCatalog(TRIAD_CONTENT_DIR)),
        settings(settingsFor(data)),
        store(server::store::databaseFile(data)),
        services(store, catalog, settings, server::accounts::loadSecretKey(settings.secretFile), [this] { return now; }) {
    services.addRoutes(router);
  }

  static server::Settings settingsFor(const std::filesystem::path& data) {
    server::Settings s;
    s.dataDir = data;
    s.secretFile = data / "secret.key";
    return s;
  }

  std::string post(const std::string& path, const Json& body) {
    return router.handlePost(path, wire::compact(body)).body;
  }
  // The request's reply, its CPU time added to cpu.
  std::string timed(const std::string& path, const Json& body, std::vector<double>& cpu) {
    const std::string text = wire::compact(body);
    const double start = threadCpuMicros();
    std::string reply = router.handlePost(path, text).body;
    cpu.push_back(threadCpuMicros() - start);
    return reply;
  }

  Searcher registerPlayer(const std::string& name) {
    const Json body{{"username", name},
                    {"phash", "secret-word"},
                    {"scc", wire::proofDateDigest(wire::proofDateText(settings.clientVersion, now))},
                    {"z", now}};
    const std::string reply = post("rgzst/", body);
    const auto bar = reply.find('|');
    if (bar == std::string::npos) {
      std::fprintf(stderr, "registration of %s refused: %s\n", name.c_str(), reply.c_str());
      std::exit(1);
    }
    return Searcher{std::stoll(reply.substr(0, bar)), reply.substr(bar + 1)};
  }

  long long now = server::systemUnixSeconds();
  server::catalog::Catalog catalog;
  server::Settings settings;
  server::store::SqliteStore store;
  server::Services services;
  server::api::Router router;
};

struct Player {
  Searcher searcher;
  std::string segment;
  long long opponent = 0;  // private: the partner it names
  long long enteredAt = 0;
};

struct Event {
  long long at;
  std::size_t player;
  bool operator>(const Event& other) const { return at > other.at || (at == other.at && player > other.player); }
};

}  // namespace

int main(int argc, char** argv) {
  const std::size_t count = argc > 1 ? static_cast<std::size_t>(std::max(2, std::atoi(argv[1]))) / 2 * 2 : 2000;
  std::string pattern = (std::filesystem::temp_directory_path() / "triad-matchmaking-bench-XXXXXX").string();
  const std::filesystem::path data = ::mkdtemp(pattern.data());

  {
    Bench bench(data);
    std::mt19937 random(12);
    std::vector<Player> players(count);
    for (std::size_t i = 0; i < count; ++i) {
      Player& p = players[i];
      p.searcher = bench.registerPlayer("Searcher" + std::to_string(i));
      bench.post("set/team/", Json{{"userID", std::to_string(p.searcher.id)}, {"team", "1|2|3"}, {"sk", p.searcher.key}});
      // Levels 1 to about 30, spread the way a ladder is: most players low.
      const long long level = 1 + static_cast<long long>(std::min(29.0, std::exponential_distribution<>(0.15)(random)));
      const long long xp = level == 1 ? 0 : 17 * level * level + 130 * level;
      bench.store.query("UPDATE users SET xp = ?1 WHERE id_user = ?2", {xp, p.searcher.id});
      p.searcher.level = level;
      const std::size_t share = i % 10;
      p.segment = share < 5 ? "ranked" : share < 9 ? "quick" : "private";
    }
    // Private players pair up in the order they were made.
    for (std::size_t i = 0, last = count; i < count; ++i) {
      if (players[i].segment != "private") continue;
      if (last == count) {
        last = i;
        continue;
      }
      players[i].opponent = players[last].searcher.id;
      players[last].opponent = players[i].searcher.id;
      last = count;
    }
    for (Player& p : players) {
      if (p.segment == "private" && p.opponent == 0) p.segment = "quick";
    }

    std::vector<double> anchorCpu;
    for (const Player& p : players) {
      bench.timed("/get/user/", Json{{"infoID", std::to_string(p.searcher.id)}, {"sk", p.searcher.key}}, anchorCpu);
    }

    const long long start = bench.now;
    std::priority_queue<Event, std::vector<Event>, std::greater<>> events;
    std::uniform_int_distribution<long long> arrival(0, kArrivalSeconds);
    for (std::size_t i = 0; i < count; ++i) events.push({start + arrival(random), i});
    std::vector<bool> entered(count, false);
    std::vector<double> latencies, enterCpu, updateCpu, stateCpu;
    std::size_t paired = 0;
    while (!events.empty() && paired < count && events.top().at - start <= kGiveUpSeconds) {
      const Event event = events.top();
      events.pop();
      bench.now = event.at;
      Player& p = players[event.player];
      std::string reply;
      if (!entered[event.player]) {
        entered[event.player] = true;
        p.enteredAt = bench.now;
        reply = bench.timed(queuePath(p.segment, "enter"), enterBody(p.segment, p.searcher, p.opponent), enterCpu);
        if (reply == "F") {
          std::fprintf(stderr, "entry refused for player %zu\n", event.player);
          return 1;
        }
      } else {
        reply = bench.timed(queuePath(p.segment, "update"), updateBody(p.segment, p.searcher), updateCpu);
      }
      if (reply == "CREATING MATCH" || reply == "IN BATTLE") {
        latencies.push_back(static_cast<double>(bench.now - p.enteredAt));
        bench.timed(kMatchState, ownBody(p.searcher), stateCpu);
        ++paired;
      } else {
        // The enter reply starts the poll timer as "SEARCHING" does.
        events.push({bench.now + kPollSeconds, event.player});
      }
    }

    std::vector<double> queueCpu = enterCpu;
    queueCpu.insert(queueCpu.end(), updateCpu.begin(), updateCpu.end());
    const double anchor = percentile(anchorCpu, 0.5);
    std::printf("matchmaking_bench: %zu searchers, %zu paired in %lld simulated s\n", count, paired,
                bench.now - start);
    std::printf("pairing latency   p50 %.0f s   p99 %.0f s   max %.0f s\n", percentile(latencies, 0.5),
                percentile(latencies, 0.99), percentile(latencies, 1.0));
    std::printf("server CPU per request (us)        p50      p99     mean   count\n");
    auto row = [&](const char* name, const std::vector<double>& cpu) {
      std::printf("  %-30s %8.1f %8.1f %8.1f %7zu\n", name, percentile(cpu, 0.5), percentile(cpu, 0.99), mean(cpu),
                  cpu.size());
    };
    row("enter", enterCpu);
    row("update", updateCpu);
    row("match_state", stateCpu);
    row("all queue requests", queueCpu);
    row("anchor: /get/user/", anchorCpu);
    std::printf("ratio queue request p50 / anchor p50: %.2f\n", anchor > 0 ? percentile(queueCpu, 0.5) / anchor : 0.0);
    if (paired < count) std::printf("%zu searchers were still unpaired when the run gave up\n", count - paired);
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return 0;
}
