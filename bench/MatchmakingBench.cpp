// Matchmaking benchmark: 2,000 registered players with sessions enter the ladder (half),
// quick (four in ten) and private (one in ten, in pairs naming each other) queues within
// the first minute and poll every 5 s until paired, the way the lobby does. The server is
// the real router with every route over the built pack; its clock is simulated, so the run
// takes seconds while the queues see minutes. Each request goes through the router without
// the network, so its CPU time is the server's own work (body parse, session check, rules,
// store).
//
// It runs on one server in this process over a SQLite store, and then, when a PostgreSQL
// database is named, on two server processes (forked, each with its own connections) over
// that one database, the players spread over both, each request sent to its player's
// process over a socket pair. For each it prints the pairing latency (simulated seconds
// from entry to the reply that reports the match) at p50 and p99, and the CPU time per
// matchmaking request at p50, p99 and mean (the server process's; PostgreSQL's own is not
// counted) with the wall time per queue request beside it. The anchor, measured in the same
// run, is the CPU time of the lobby's own record request ("/get/user/"); the ratio says what
// a matchmaking request costs against it. Last, the two runs' figures side by side.
//
// Run:
//   cmake --build build --target matchmaking_bench
//   build/bin/matchmaking_bench [players]
//   scripts/with-postgresql build/bin/matchmaking_bench [players]   (TRIAD_TEST_POSTGRESQL names the database)
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "server/Services.h"
#include "server/Settings.h"
#include "server/api/Router.h"
#include "server/core/accounts/SecretKey.h"
#include "server/core/catalog/CatalogLoader.h"
#include "server/store/OpenStore.h"
#include "server/store/PostgresConnection.h"
#include "tests/server/MatchmakingBodies.h"
#include "wire/CompactJson.h"
#include "wire/Proof.h"

namespace {

using namespace matchmaking_bodies;
using wire::Json;

constexpr long long kPollSeconds = 5;
constexpr long long kArrivalSeconds = 60;
constexpr long long kGiveUpSeconds = 3600;  // simulated; the run stops by itself
constexpr std::size_t kPool = 8;

double threadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double wallMicros() {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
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

server::Settings settingsFor(const std::filesystem::path& data) {
  server::Settings s;
  s.dataDir = data;
  s.secretFile = data / "secret.key";
  return s;
}

// A reply and the server's CPU time for it.
struct Answer {
  std::string reply;
  double cpu = 0;
};

// The real routes over a store, on a clock the bench sets before each request.
struct Server {
  Server(const std::filesystem::path& data, const std::string& store)
      : catalog(server::catalog::loadCatalog(TRIAD_CONTENT_DIR)),
        settings(settingsFor(data)),
        store(server::store::openStore(store, data, kPool)),
        services(*this->store, catalog, settings, server::accounts::loadSecretKey(settings.secretFile),
                 [this] { return now; }) {
    services.addRoutes(router);
  }

  Answer ask(const std::string& path, const std::string& body, long long at) {
    now = at;
    const double start = threadCpuMicros();
    std::string reply = router.handlePost(path, body).body;
    return Answer{std::move(reply), threadCpuMicros() - start};
  }

  long long now = server::systemUnixSeconds();
  server::catalog::Catalog catalog;
  server::Settings settings;
  std::unique_ptr<server::store::Store> store;
  server::Services services;
  server::api::Router router;
};

bool writeAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool readAll(int fd, void* data, std::size_t size) {
  char* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, bytes, size);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool writeText(int fd, const std::string& text) {
  const auto size = static_cast<std::uint32_t>(text.size());
  return writeAll(fd, &size, sizeof size) && writeAll(fd, text.data(), text.size());
}

bool readText(int fd, std::string& text) {
  std::uint32_t size = 0;
  if (!readAll(fd, &size, sizeof size)) return false;
  text.resize(size);
  return readAll(fd, text.data(), size);
}

// Where the bench sends a request: a server in this process, or one in a child process.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual Answer ask(const std::string& path, const std::string& body, long long now) = 0;
};

class InProcess final : public Backend {
 public:
  InProcess(const std::filesystem::path& data, const std::string& store) : server_(data, store) {}
  Answer ask(const std::string& path, const std::string& body, long long now) override {
    return server_.ask(path, body, now);
  }
  server::store::Store& store() { return *server_.store; }

 private:
  Server server_;
};

// A server process of its own, forked before the bench opens anything: it answers requests
// over a socket pair until the bench closes its end.
class ChildProcess final : public Backend {
 public:
  ChildProcess(const std::filesystem::path& data, const std::string& store) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) std::exit(1);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      serve(fds[1], data, store);
      ::_exit(0);
    }
    ::close(fds[1]);
    fd_ = fds[0];
  }
  ~ChildProcess() override {
    ::close(fd_);
    ::waitpid(pid_, nullptr, 0);
  }

  Answer ask(const std::string& path, const std::string& body, long long now) override {
    Answer answer;
    if (!writeText(fd_, path) || !writeText(fd_, body) || !writeAll(fd_, &now, sizeof now) ||
        !readText(fd_, answer.reply) || !readAll(fd_, &answer.cpu, sizeof answer.cpu)) {
      std::fprintf(stderr, "matchmaking_bench: a server process ended\n");
      std::exit(1);
    }
    return answer;
  }

 private:
  static void serve(int fd, const std::filesystem::path& data, const std::string& store) {
    try {
      Server server(data, store);
      std::string path, body;
      long long now = 0;
      while (readText(fd, path) && readText(fd, body) && readAll(fd, &now, sizeof now)) {
        const Answer answer = server.ask(path, body, now);
        if (!writeText(fd, answer.reply) || !writeAll(fd, &answer.cpu, sizeof answer.cpu)) break;
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "matchmaking_bench: server process: %s\n", error.what());
    }
  }

  pid_t pid_ = -1;
  int fd_ = -1;
};

struct Player {
  Searcher searcher;
  std::string segment;
  long long opponent = 0;  // private: the partner it names
  long long enteredAt = 0;
  Backend* server = nullptr;
};

struct Event {
  long long at;
  std::size_t player;
  bool operator>(const Event& other) const { return at > other.at || (at == other.at && player > other.player); }
};

// What one run measured.
struct Figures {
  std::size_t paired = 0;
  double latencyP50 = 0, latencyP99 = 0, queueCpuP50 = 0, anchorP50 = 0, queueWallP50 = 0;
};

// The players spread over the servers in turn; setXp stores a player's experience directly.
Figures run(const char* title, std::size_t count, const std::vector<Backend*>& servers,
            const std::function<void(long long id, long long xp)>& setXp) {
  long long now = server::systemUnixSeconds();
  std::vector<double> wall;
  auto ask = [&](Player& p, const std::string& path, const Json& body, std::vector<double>* cpu) {
    const double start = wallMicros();
    Answer answer = p.server->ask(path, wire::compact(body), now);
    if (cpu != nullptr) {
      cpu->push_back(answer.cpu);
      wall.push_back(wallMicros() - start);
    }
    return answer.reply;
  };

  std::mt19937 random(12);
  std::vector<Player> players(count);
  for (std::size_t i = 0; i < count; ++i) {
    Player& p = players[i];
    p.server = servers[i % servers.size()];
    const Json registration{{"username", "Searcher" + std::to_string(i)},
                            {"phash", "secret-word"},
                            {"scc", wire::proofDateDigest(wire::proofDateText("1.0.0", now))},
                            {"z", now}};
    const std::string reply = ask(p, "rgzst/", registration, nullptr);
    const auto bar = reply.find('|');
    if (bar == std::string::npos) {
      std::fprintf(stderr, "registration of player %zu refused: %s\n", i, reply.c_str());
      std::exit(1);
    }
    p.searcher = Searcher{std::stoll(reply.substr(0, bar)), reply.substr(bar + 1)};
    ask(p, "set/team/", Json{{"userID", std::to_string(p.searcher.id)}, {"team", "1|2|3"}, {"sk", p.searcher.key}},
        nullptr);
    // Levels 1 to about 30, spread the way a ladder is: most players low.
    const long long level = 1 + static_cast<long long>(std::min(29.0, std::exponential_distribution<>(0.15)(random)));
    const long long xp = level == 1 ? 0 : 17 * level * level + 130 * level;
    setXp(p.searcher.id, xp);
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
  for (Player& p : players) {
    ask(p, "/get/user/", Json{{"infoID", std::to_string(p.searcher.id)}, {"sk", p.searcher.key}}, &anchorCpu);
  }
  wall.clear();

  const long long start = now;
  std::priority_queue<Event, std::vector<Event>, std::greater<>> events;
  std::uniform_int_distribution<long long> arrival(0, kArrivalSeconds);
  for (std::size_t i = 0; i < count; ++i) events.push({start + arrival(random), i});
  std::vector<bool> entered(count, false);
  std::vector<double> latencies, enterCpu, updateCpu, stateCpu;
  std::vector<double> queueWall;
  std::size_t paired = 0;
  while (!events.empty() && paired < count && events.top().at - start <= kGiveUpSeconds) {
    const Event event = events.top();
    events.pop();
    now = event.at;
    Player& p = players[event.player];
    std::string reply;
    if (!entered[event.player]) {
      entered[event.player] = true;
      p.enteredAt = now;
      reply = ask(p, queuePath(p.segment, "enter"), enterBody(p.segment, p.searcher, p.opponent), &enterCpu);
      if (reply == "F") {
        std::fprintf(stderr, "entry refused for player %zu\n", event.player);
        std::exit(1);
      }
    } else {
      reply = ask(p, queuePath(p.segment, "update"), updateBody(p.segment, p.searcher), &updateCpu);
    }
    queueWall.push_back(wall.back());
    if (reply == "CREATING MATCH" || reply == "IN BATTLE") {
      latencies.push_back(static_cast<double>(now - p.enteredAt));
      ask(p, kMatchState, ownBody(p.searcher), &stateCpu);
      ++paired;
    } else {
      // The enter reply starts the poll timer as "SEARCHING" does.
      events.push({now + kPollSeconds, event.player});
    }
  }

  std::vector<double> queueCpu = enterCpu;
  queueCpu.insert(queueCpu.end(), updateCpu.begin(), updateCpu.end());
  const double anchor = percentile(anchorCpu, 0.5);
  std::printf("\n%s\n", title);
  std::printf("matchmaking_bench: %zu searchers, %zu paired in %lld simulated s\n", count, paired, now - start);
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
  row("wall time, all queue requests", queueWall);
  std::printf("ratio queue request p50 / anchor p50: %.2f\n", anchor > 0 ? percentile(queueCpu, 0.5) / anchor : 0.0);
  if (paired < count) std::printf("%zu searchers were still unpaired when the run gave up\n", count - paired);
  return Figures{paired, percentile(latencies, 0.5), percentile(latencies, 0.99), percentile(queueCpu, 0.5), anchor,
                 percentile(queueWall, 0.5)};
}

std::filesystem::path freshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "triad-matchmaking-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t count = argc > 1 ? static_cast<std::size_t>(std::max(2, std::atoi(argv[1]))) / 2 * 2 : 2000;
  std::error_code ignored;

  Figures sqlite;
  {
    const std::filesystem::path data = freshFolder();
    {
      InProcess one(data, "");
      sqlite = run("one process, SQLite", count, {&one}, [&](long long id, long long xp) {
        one.store().query("UPDATE users SET xp = ?1 WHERE id_user = ?2", {xp, id});
      });
    }
    std::filesystem::remove_all(data, ignored);
  }

  const char* database = std::getenv("TRIAD_TEST_POSTGRESQL");
  if (database == nullptr || *database == '\0') {
    std::printf("\nno PostgreSQL database named (TRIAD_TEST_POSTGRESQL): the two-process run is skipped;\n"
                "run it as scripts/with-postgresql build/bin/matchmaking_bench\n");
    return 0;
  }
  // A schema of its own, so the database's other tables stay out of the run.
  const std::string schema = "matchmaking_bench_" + std::to_string(::getpid());
  const std::string address = std::string(database) + (std::string(database).find('?') == std::string::npos ? "?" : "&") +
                              "options=-csearch_path%3D" + schema;
  Figures postgres;
  const std::filesystem::path data = freshFolder();
  try {
    server::store::PostgresConnection(database).execute("CREATE SCHEMA " + schema);
    // Made before the processes start, so they do not race to make it.
    server::accounts::loadSecretKey(data / "secret.key");
    {
      ChildProcess first(data, address), second(data, address);
      const auto direct = server::store::openStore(address, data, 1);
      postgres = run("two processes, PostgreSQL", count, {&first, &second}, [&](long long id, long long xp) {
        direct->query("UPDATE users SET xp = ?1 WHERE id_user = ?2", {xp, id});
      });
    }
    server::store::PostgresConnection(database).execute("DROP SCHEMA " + schema + " CASCADE");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "matchmaking_bench: %s\n", error.what());
    return 1;
  }
  std::filesystem::remove_all(data, ignored);

  std::printf("\nside by side                       one process, SQLite   two processes, PostgreSQL\n");
  std::printf("  paired                           %12zu          %12zu\n", sqlite.paired, postgres.paired);
  std::printf("  pairing latency p50 / p99 (s)    %8.0f / %-5.0f      %8.0f / %-5.0f\n", sqlite.latencyP50,
              sqlite.latencyP99, postgres.latencyP50, postgres.latencyP99);
  std::printf("  queue request CPU p50 (us)       %12.1f          %12.1f\n", sqlite.queueCpuP50, postgres.queueCpuP50);
  std::printf("  queue request wall p50 (us)      %12.1f          %12.1f\n", sqlite.queueWallP50, postgres.queueWallP50);
  std::printf("  anchor CPU p50 (us)              %12.1f          %12.1f\n", sqlite.anchorP50, postgres.anchorP50);
  return 0;
}
