// Load benchmark: triad-server against nginx serving the same bytes, both pinned to the
// same two cores and driven by the same load generator (wrk) on loopback.
//
// Two requests, each as the client sends it: the digest table ("get/hashtable/") and a user
// look-up with a session key ("/get/user/"). Four ways of connecting: 64 and 1,000
// kept-alive connections asking as fast as they are answered, 1,000 kept-alive connections
// asking once a second each (players polling their match), and a new connection for every
// request. For each it prints
// requests a second, p50 and p99 for both servers, and triad-server's share of nginx's
// throughput.
//
// Run:
//   cmake --build build --target load_bench
//   build/bin/load_bench [--seconds N]      (default 5 s a run, 16 runs)
// It needs nginx and wrk (scripts/setup installs them), starts both servers on free
// loopback ports with a temporary folder of their own, and stops them at the end.
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "BenchServers.h"
#include "Percentile.h"
#include "RawConnection.h"
#include "wire/CompactJson.h"
#include "wire/Proof.h"

namespace {

namespace fs = std::filesystem;
using bench::freePort;
using bench::keepOffServerCores;
using bench::kNginx;
using bench::kServerCores;
using bench::Nginx;
using bench::percentile;
using bench::TriadServer;

constexpr const char* kWrk = "/usr/bin/wrk";
constexpr const char* kClientVersion = "1.0.0";

struct Answer {
  int status = 0;
  std::string body;
};

Answer post(int port, const std::string& path, const std::string& body) {
  httplib::Client client("127.0.0.1", port);
  client.set_url_encode(false);
  client.set_read_timeout(10);
  const auto result = client.Post(path.c_str(), body, "text/html");
  if (!result) return {};
  return Answer{result->status, result->body};
}

// Registers a player and logs it in the way the client does; "id|sk", or nothing.
std::optional<std::pair<long long, std::string>> logIn(int port) {
  const std::string name = "loadbench";
  const std::string password = "bench-password";
  const long long now = std::time(nullptr);
  const wire::Json registration{{"username", name},
                                {"phash", password},
                                {"scc", wire::proofDateDigest(wire::proofDateText(kClientVersion, now))},
                                {"z", now}};
  post(port, "rgzst/", wire::compact(registration));
  const wire::Json login{
      {"username", name},
      {"phash", wire::loginProof(wire::passwordDigest(password), wire::proofDateText(kClientVersion, now))},
      {"z", now}};
  const Answer answer = post(port, "login/", wire::compact(login));
  const auto bar = answer.body.find('|');
  if (bar == std::string::npos) return std::nullopt;
  return std::pair{std::stoll(answer.body.substr(0, bar)), answer.body.substr(bar + 1)};
}

struct Load {
  const char* name;
  int connections;
  bool closeEach;  // a new connection for every request
  bool polling;    // each connection asks once a second, as a player's match does, instead of at once again
};

const Load kLoads[] = {{"64 kept alive", 64, false, false},
                       {"1000 kept alive", 1000, false, false},
                       {"1000 polling 1/s", 1000, false, true},
                       {"64 new each", 64, true, false}};

struct Figures {
  double requestsPerSecond = 0;
  double p50Ms = 0;
  double p99Ms = 0;
  long long timeouts = 0;
  long long errors = 0;  // other socket errors and replies that are no success
  bool ok = false;
};

double milliseconds(double value, const std::string& unit) {
  if (unit == "us") return value / 1000;
  if (unit == "s") return value * 1000;
  if (unit == "m") return value * 60000;
  return value;
}

Figures parseWrk(const std::string& out) {
  Figures figures;
  std::smatch match;
  if (std::regex_search(out, match, std::regex(R"(Requests/sec:\s+([\d.]+))"))) {
    figures.requestsPerSecond = std::stod(match[1]);
    figures.ok = true;
  }
  if (std::regex_search(out, match, std::regex(R"(\n\s+50%\s+([\d.]+)(us|ms|s|m))"))) {
    figures.p50Ms = milliseconds(std::stod(match[1]), match[2]);
  }
  if (std::regex_search(out, match, std::regex(R"(\n\s+99%\s+([\d.]+)(us|ms|s|m))"))) {
    figures.p99Ms = milliseconds(std::stod(match[1]), match[2]);
  }
  if (std::regex_search(out, match, std::regex(R"(connect (\d+), read (\d+), write (\d+), timeout (\d+))"))) {
    figures.errors += std::stoll(match[1]) + std::stoll(match[2]) + std::stoll(match[3]);
    figures.timeouts = std::stoll(match[4]);
  }
  if (std::regex_search(out, match, std::regex(R"(Non-2xx or 3xx responses: (\d+))"))) {
    figures.errors += std::stoll(match[1]);
  }
  return figures;
}

// The wrk threads get the cores the servers do not have.
std::string wrkCores(int& threads) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const int last = std::min(cores - 1, 9);
  threads = std::max(1, last - 1);
  return "2-" + std::to_string(std::max(2, last));
}

Figures drive(const fs::path& folder, int port, const std::string& path, const std::string& body, const Load& load,
              int seconds) {
  const fs::path script = folder / "request.lua";
  std::ofstream(script) << "wrk.method = \"POST\"\n"
                        << "wrk.path = \"" << path << "\"\n"
                        << "wrk.body = [==[" << body << "]==]\n"
                        << "wrk.headers[\"Content-Type\"] = \"text/html\"\n"
                        << (load.closeEach ? "wrk.headers[\"Connection\"] = \"close\"\n" : "");
  int threads = 1;
  const std::string cores = wrkCores(threads);
  const std::string command = "taskset -c " + cores + " " + kWrk + " -t" + std::to_string(threads) + " -c" +
                              std::to_string(load.connections) + " -d" + std::to_string(seconds) +
                              "s --timeout 2s --latency -s " + script.string() + " http://127.0.0.1:" +
                              std::to_string(port) + "/ 2>&1";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
    ::pclose(pipe);
  }
  Figures figures = parseWrk(out);
  if (!figures.ok) std::cerr << "wrk gave no figures:\n" << out << "\n";
  return figures;
}

// Players' polling: each connection, kept alive, asks once a second from a moment of its
// own, so the requests come spread out as a thousand players' do. wrk cannot pace itself,
// so this one load is ours: one thread a connection, on the cores the servers do not have.
Figures poll(int port, const std::string& path, const std::string& body, const Load& load, int seconds) {
  const std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/html\r\n" +
                              "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::seconds(seconds);
  std::mutex mutex;
  std::vector<double> latencies;
  Figures figures;
  std::vector<std::thread> players;
  for (int i = 0; i < load.connections; ++i) {
    players.emplace_back([&, i] {
      std::vector<double> mine;
      long long timeouts = 0, errors = 0;
      auto next = start + std::chrono::milliseconds(i * 1000 / load.connections);
      auto connection = std::make_unique<RawConnection>(port);
      while (next < end) {
        std::this_thread::sleep_until(next);
        next += std::chrono::seconds(1);
        const auto sent = std::chrono::steady_clock::now();
        const RawReply reply =
            connection->connected() && connection->send(request) ? connection->reply(std::chrono::seconds(2)) : RawReply{};
        const auto took = std::chrono::steady_clock::now() - sent;
        if (reply.status == 200) {
          mine.push_back(std::chrono::duration<double, std::milli>(took).count());
          continue;
        }
        if (took >= std::chrono::seconds(2)) ++timeouts;
        else ++errors;
        connection = std::make_unique<RawConnection>(port);
      }
      std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
      figures.timeouts += timeouts;
      figures.errors += errors;
    });
  }
  for (std::thread& player : players) player.join();
  std::sort(latencies.begin(), latencies.end());
  figures.requestsPerSecond = static_cast<double>(latencies.size()) / seconds;
  figures.p50Ms = percentile(latencies, 0.50);
  figures.p99Ms = percentile(latencies, 0.99);
  figures.ok = true;
  return figures;
}

void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 5;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--seconds") seconds = std::max(1, std::min(60, std::atoi(argv[i + 1])));
  }
  if (::access(kNginx, X_OK) != 0 || ::access(kWrk, X_OK) != 0) {
    std::cerr << "load_bench needs " << kNginx << " and " << kWrk << " (scripts/setup installs them)\n";
    return 2;
  }
  ::signal(SIGPIPE, SIG_IGN);
  keepOffServerCores();
  char folderName[] = "/tmp/triad-load-bench-XXXXXX";
  if (::mkdtemp(folderName) == nullptr) return 1;
  const fs::path folder = folderName;
  // nginx's workers read the files as another user unless it runs as root.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  int status = 1;
  {
    TriadServer triad;
    if (!triad.start(folder)) {
      std::cerr << "triad-server did not start\n";
    } else {
      const auto player = logIn(triad.port());
      const std::string tableBody = R"({"getHashtable":true})";
      const std::string userBody = player ? wire::compact(wire::Json{{"infoID", player->first}, {"sk", player->second}}) : "";
      const Answer table = post(triad.port(), "/get/hashtable/", tableBody);
      const Answer user = post(triad.port(), "//get/user/", userBody);
      if (!player || table.status != 200 || user.status != 200 || user.body.front() != '{') {
        std::cerr << "triad-server did not answer the log-in, the digest table or the look-up\n";
      } else {
        writeFile(folder / "www/get/hashtable/reply", table.body);
        writeFile(folder / "www/get/user/reply", user.body);
        Nginx nginx;
        if (!nginx.start(folder, freePort())) {
          std::cerr << "nginx did not start; see " << (folder / "nginx-error.log") << "\n";
        } else {
          const bool same = post(nginx.port(), "/get/hashtable/", tableBody).body == table.body &&
                            post(nginx.port(), "//get/user/", userBody).body == user.body;
          std::printf("both servers on cores %s; wrk on the others; %d s a run; same bytes from both: %s\n",
                      kServerCores, seconds, same ? "yes" : "NO");
          std::printf("digest table %zu bytes, user look-up %zu bytes\n\n", table.body.size(), user.body.size());
          std::printf("%-14s %-16s %-13s %10s %9s %9s %9s %7s\n", "request", "connections", "server", "req/s",
                      "p50 ms", "p99 ms", "timeouts", "errors");
          const struct {
            const char* name;
            const char* path;
            const std::string& body;
          } requests[] = {{"digest table", "/get/hashtable/", tableBody}, {"user look-up", "//get/user/", userBody}};
          bool goals = same;
          for (const auto& request : requests) {
            for (const Load& load : kLoads) {
              const auto run = [&](int port) {
                return load.polling ? poll(port, request.path, request.body, load, seconds)
                                    : drive(folder, port, request.path, request.body, load, seconds);
              };
              const Figures ours = run(triad.port());
              const Figures theirs = run(nginx.port());
              for (const auto& [server, f] : {std::pair{"triad-server", ours}, std::pair{"nginx", theirs}}) {
                std::printf("%-14s %-16s %-13s %10.0f %9.2f %9.2f %9lld %7lld\n", request.name, load.name, server,
                            f.requestsPerSecond, f.p50Ms, f.p99Ms, f.timeouts, f.errors);
              }
              const double ratio = theirs.requestsPerSecond > 0 ? ours.requestsPerSecond / theirs.requestsPerSecond : 0;
              std::printf("%-14s %-16s %-13s %9.0f%%\n", request.name, load.name, "ratio", ratio * 100);
              if (load.connections == 64 && !load.closeEach) goals = goals && ratio >= 0.5;
              if (load.connections == 1000) goals = goals && ours.timeouts == 0;
              if (load.polling) goals = goals && ours.p99Ms < 20;
            }
          }
          std::printf("\ngoals (>= 50%% of nginx with 64 kept alive; no time-outs with 1000; p99 < 20 ms with 1000 "
                      "polling): %s\n",
                      goals ? "met" : "NOT met");
          status = 0;
        }
      }
    }
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return status;
}
