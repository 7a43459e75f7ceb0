// Battle load benchmark: many matches at once on triad-server (1,000 by default), both
// players of each polling their match once a second and acting a few seconds into each of
// their turns, beside nginx serving a file of the poll reply's bytes to the same polling
// players. Prints the poll's throughput, p50 and p99 for both servers and their ratio.
//
// Run:
//   cmake --build build --target battle_bench
//   build/bin/battle_bench [--matches N] [--seconds S]     (default 1000 matches, 20 s)
// It needs nginx (scripts/setup installs it) and starts both servers on free loopback ports
// in a temporary folder of its own.
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <mutex>

#include "BenchServers.h"
#include "Percentile.h"
#include "RawConnection.h"
#include "ScriptedPlayer.h"
#include "wire/CompactJson.h"
#include "wire/Proof.h"

namespace {

namespace fs = std::filesystem;
using bench::percentile;
using wire::Json;

// Registration hashes this together with the current time into the "scc" proof.
constexpr const char* kClientVersion = "1.0.0";
// The same path works on both servers: the trailing slash makes nginx look for its index file,
// "reply", in that folder.
constexpr const char* kStatePath = "/battle/classes/match_state/";
// A player acts this long into its own turn, as a player choosing skills does.
constexpr long long kThinkingSeconds = 3;

// The id and key come from the registration reply; main fills in the match later, and 0 means none
// was found.
struct Player {
  long long id = 0;
  std::string key;
  long long match = 0;
};

// Used for set-up only, with a new connection for each call. The body comes back whatever the HTTP
// status, and a failed exchange gives an empty string.
std::string post(int port, const std::string& path, const Json& body) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(10);
  const auto result = client.Post(path.c_str(), wire::compact(body), "text/html");
  return result ? result->body : "";
}

// Names no Connection header, so under HTTP/1.1 the connection stays open for the next poll.
std::string request(const std::string& path, const std::string& body) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/html\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::optional<Player> registered(int port, int index) {
  // Read once, because the digest in "scc" and the plain "z" must carry the same moment.
  const long long now = std::time(nullptr);
  const Json registration{{"username", "bench" + std::to_string(index)},
                          {"phash", "bench-password"},
                          {"scc", wire::proofDateDigest(wire::proofDateText(kClientVersion, now))},
                          {"z", now}};
  const std::string reply = post(port, "/rgzst/", registration);
  // The reply is "id|key": "17|abc" gives id 17 and key "abc". A reply without a bar means no
  // player.
  const auto bar = reply.find('|');
  if (bar == std::string::npos) return std::nullopt;
  Player player{std::stoll(reply.substr(0, bar)), reply.substr(bar + 1)};
  post(port, "/set/team/", Json{{"userID", std::to_string(player.id)}, {"team", "1|2|3"}, {"sk", player.key}});
  return player;
}

Json pollBody(const Player& player) {
  return Json{{"userID", std::to_string(player.id)}, {"match_id", std::to_string(player.match)}, {"match_type", "1"},
              {"sk", player.key}};
}

// The rate and percentiles cover polls answered with 200 only; failed polls appear just in
// timeouts and errors, and failed acts just in refusedActs.
struct Figures {
  double pollsPerSecond = 0, p50Ms = 0, p99Ms = 0;
  long long timeouts = 0, errors = 0, acts = 0, refusedActs = 0;
};

// Every player polls once a second from a moment of its own; against triad-server a player
// on turn acts once the turn is kThinkingSeconds old.
Figures run(int port, const std::string& path, const std::vector<Player>& players, bool acting, int seconds) {
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::seconds(seconds);
  std::mutex mutex;
  // Shared by the threads under the mutex; each one collects its own samples and merges them once,
  // so locking never disturbs the timing.
  std::vector<double> latencies;
  Figures figures;
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < players.size(); ++i) {
    threads.emplace_back([&, i] {
      const Player& player = players[i];
      const std::string poll = request(path, wire::compact(pollBody(player)));
      std::vector<double> mine;
      // No turn the server reports as 0 or more equals -1, so the first turn can be acted on.
      long long timeouts = 0, errors = 0, acts = 0, refused = 0, actedTurn = -1;
      // Spreads the first polls evenly over one second: with 2000 players, number 500 starts 250
      // ms in.
      auto next = start + std::chrono::milliseconds(static_cast<long long>(i) * 1000 / static_cast<long long>(players.size()));
      auto connection = std::make_unique<RawConnection>(port);
      while (next < end) {
        std::this_thread::sleep_until(next);
        // Advances from the schedule, not from now, so a slow reply doesn't shift later polls; if
        // the next moment has already passed, the sleep returns at once.
        next += std::chrono::seconds(1);
        const auto sent = std::chrono::steady_clock::now();
        const RawReply reply = connection->connected() && connection->send(poll) ? connection->reply(std::chrono::seconds(2)) : RawReply{};
        const auto took = std::chrono::steady_clock::now() - sent;
        // A failure after two seconds or more is a time-out, a quicker one an error. The
        // connection is replaced because a late reply on the old one would be taken for the answer
        // to the next poll.
        if (reply.status != 200) {
          ++(took >= std::chrono::seconds(2) ? timeouts : errors);
          connection = std::make_unique<RawConnection>(port);
          continue;
        }
        mine.push_back(std::chrono::duration<double, std::milli>(took).count());
        // The nginx run ends each round here: its file never changes, so there is no turn to play.
        if (!acting) continue;
        const Json state = wire::parse(reply.body);
        if (!state.is_object()) continue;
        const long long turn = state.value("turn", 0LL);
        const int side = state["users_state"][0]["id_user"] == player.id ? 0 : 1;
        // Even turns belong to the first user listed, odd ones to the second. actedTurn stops a
        // second act when a later poll still shows the same turn.
        const bool onTurn = turn % 2 == side && turn != actedTurn;
        // Both times come from the server's reply, so this machine's clock plays no part. A turn
        // begun at 100 is left alone at 102 and played at 103; if both fields are missing the
        // difference is 0 and nothing is sent.
        if (!onTurn || state.value("matchServerTime", 0LL) - state.value("turnStartTime", 0LL) < kThinkingSeconds) continue;
        // The actions are JSON text inside a JSON string, hence compacted on their own first.
        const Json act{{"actUserID", std::to_string(player.id)},
                       {"actions", wire::compact(scriptedTurn(state, player.id))},
                       {"match_id", std::to_string(player.match)},
                       {"match_type", "1"},
                       {"sk", player.key}};
        // Shares the poll's connection, whose reply has been read in full by now; the time it
        // takes is not in the latencies.
        const RawReply acted = connection->send(request("/battle/classes/act/", wire::compact(act)))
                                   ? connection->reply(std::chrono::seconds(2))
                                   : RawReply{};
        // Set whatever the outcome, so a refused act is not tried again in the same turn.
        actedTurn = turn;
        // A refusal can arrive with status 200 and the body "F"; an act without a 200 reply counts
        // as refused too.
        ++(acted.status == 200 && acted.body != "F" ? acts : refused);
        if (acted.status != 200) connection = std::make_unique<RawConnection>(port);
      }
      std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
      figures.timeouts += timeouts;
      figures.errors += errors;
      figures.acts += acts;
      figures.refusedActs += refused;
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::sort(latencies.begin(), latencies.end());
  // The pace caps this figure: 2000 players answered every time for 20 s give 40000 / 20 = 2000,
  // however fast the server is.
  figures.pollsPerSecond = static_cast<double>(latencies.size()) / seconds;
  figures.p50Ms = percentile(latencies, 0.50);
  figures.p99Ms = percentile(latencies, 0.99);
  return figures;
}

// Each player holds a socket open, so the soft limit is raised to the hard one. Child processes
// inherit it, which is why main calls this before starting the servers.
void raiseDescriptorLimit() {
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

int main(int argc, char** argv) {
  int matches = 1000, seconds = 20;
  // An option given last without a value is ignored; a value that is no number reads as 0 and is
  // clamped to 1.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--matches") matches = std::clamp(std::atoi(argv[i + 1]), 1, 5000);
    if (std::string(argv[i]) == "--seconds") seconds = std::clamp(std::atoi(argv[i + 1]), 1, 120);
  }
  if (::access(bench::kNginx, X_OK) != 0) {
    std::cerr << "battle_bench needs " << bench::kNginx << " (scripts/setup installs it)\n";
    return 2;
  }
  ::signal(SIGPIPE, SIG_IGN);
  raiseDescriptorLimit();
  bench::keepOffServerCores();
  // A writable array, since mkdtemp puts the final name in place of the X's.
  char folderName[] = "/tmp/triad-battle-bench-XXXXXX";
  if (::mkdtemp(folderName) == nullptr) return 1;
  const fs::path folder = folderName;
  // mkdtemp gives access to the owner alone; this lets other users read and enter the folder.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  int status = 1;
  {
    // The inner block ends both servers before the folder they write to is removed.
    bench::TriadServer triad;
    if (!triad.start(folder)) {
      std::cerr << "triad-server did not start\n";
    } else {
      std::vector<Player> players;
      for (int i = 0; i < 2 * matches; ++i) {
        // A failed registration leaves the list short, which the size check below catches.
        if (auto player = registered(triad.port(), i)) players.push_back(*player);
      }
      // Neighbours enter the queue one after the other, and the match id read for the first is
      // given to both, so this relies on matchmaking pairing them.
      for (std::size_t i = 0; i + 1 < players.size(); i += 2) {
        for (const std::size_t k : {i, i + 1}) {
          post(triad.port(), "/battle/matchmaking/quick/enter/",
               Json{{"userID", std::to_string(players[k].id)}, {"userLevel", "1"}, {"sk", players[k].key}});
        }
        const Json first{{"userID", std::to_string(players[i].id)}, {"sk", players[i].key}};
        const Json state = wire::parse(post(triad.port(), kStatePath, first));
        players[i].match = players[i + 1].match = state.is_object() ? state.value("id_match", 0LL) : 0;
      }
      // Taken once before any turn is played; nginx serves these bytes throughout.
      const std::string sample = post(triad.port(), kStatePath, pollBody(players.front()));
      const std::string file = "/battle/classes/match_state/reply";
      fs::create_directories(folder / "www/battle/classes/match_state");
      std::ofstream(folder / ("www" + file), std::ios::binary) << sample;
      bench::Nginx nginx;
      if (players.size() != static_cast<std::size_t>(2 * matches) || players.front().match == 0) {
        std::cerr << "could not set up " << matches << " matches\n";
      } else if (!nginx.start(folder, bench::freePort())) {
        std::cerr << "nginx did not start; see " << (folder / "nginx-error.log") << "\n";
      } else {
        std::printf("%d matches, %zu players polling once a second, %d s; poll reply %zu bytes\n", matches,
                    players.size(), seconds, sample.size());
        // The runs follow one another, so the two servers never carry the load at the same time.
        const Figures ours = run(triad.port(), kStatePath, players, true, seconds);
        const Figures theirs = run(nginx.port(), kStatePath, players, false, seconds);
        std::printf("%-13s %10s %9s %9s %9s %7s %7s %8s\n", "server", "polls/s", "p50 ms", "p99 ms", "timeouts",
                    "errors", "acts", "refused");
        for (const auto& [name, f] : {std::pair{"triad-server", ours}, std::pair{"nginx", theirs}}) {
          std::printf("%-13s %10.0f %9.2f %9.2f %9lld %7lld %7lld %8lld\n", name, f.pollsPerSecond, f.p50Ms, f.p99Ms,
                      f.timeouts, f.errors, f.acts, f.refusedActs);
        }
        std::printf("ratio: throughput %.0f%%, p99 %.1fx nginx's\n",
                    theirs.pollsPerSecond > 0 ? 100 * ours.pollsPerSecond / theirs.pollsPerSecond : 0,
                    theirs.p99Ms > 0 ? ours.p99Ms / theirs.p99Ms : 0);
        // Success means that both runs were measured; no figure is held against a goal.
        status = 0;
      }
    }
  }
  // With an error code, a failed removal neither throws nor changes the exit status.
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return status;
}
