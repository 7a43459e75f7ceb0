// rankings_bench [players]: the five top-hundred lists through the server's routes, in this
// process, over a SQLite store of 100,000 players (or the number given) and a tenth as many
// clans, beside the same requests over 100 players and 100 clans (the anchor) measured in the
// same run, and the ratio. A list read from its index costs the same at both sizes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "server/api/RankingsApi.h"
#include "server/api/Router.h"
#include "server/core/rankings/Rankings.h"
#include "server/store/OpenStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 300;  // requests per list and size; the median is printed

const char* const kPaths[] = {"get/ladderrank100/", "get/clan_ladderrank100/", "get/streakrank100/",
                              "get/highestlevelrank100/", "get/higheststreakrank100/"};

void seed(server::store::Store& store, int players, int clans) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> xp(0, 200000), streak(-20, 40), level(1, 120);
  store.transaction([&] {
    for (int i = 1; i <= players; ++i) {
      const std::string name = "Player " + std::to_string(i);
      const int current = streak(random);
      store.query(
          "INSERT INTO users (id_user, name, name_key, password_digest, register_time, xp, streak, highest_level, "
          "highest_streak) VALUES (?1, ?2, ?3, 'x', 0, ?4, ?5, ?6, ?7)",
          {std::int64_t{i}, name, name, std::int64_t{xp(random)}, std::int64_t{current}, std::int64_t{level(random)},
           std::int64_t{std::max(current, 0) + streak(random) + 20}});
    }
    for (int i = 1; i <= clans; ++i) {
      const std::string name = "Clan " + std::to_string(i);
      store.query("INSERT INTO clans (id_clan, name, name_key, abbreviation, created_time, xp) "
                  "VALUES (?1, ?2, ?3, 'CL', 0, ?4)",
                  {std::int64_t{i}, name, name, std::int64_t{xp(random)}});
    }
  });
}

struct Sized {
  fs::path dir;
  std::unique_ptr<server::store::Store> store;
  std::unique_ptr<server::rankings::Rankings> rankings;
  server::api::Router router;
};

std::unique_ptr<Sized> make(const fs::path& dir, int players) {
  auto sized = std::make_unique<Sized>();
  sized->dir = dir;
  fs::create_directories(dir);
  sized->store = server::store::openStore("", dir, 1);
  seed(*sized->store, players, std::max(players / 10, 100));
  sized->rankings = std::make_unique<server::rankings::Rankings>(*sized->store);
  server::api::addRankingRoutes(sized->router, *sized->rankings);
  return sized;
}

// The median time of one request, microseconds.
double median(const server::api::Router& router, const char* path) {
  std::vector<double> times;
  for (int i = 0; i < kRounds; ++i) {
    const auto start = Clock::now();
    const server::api::Reply reply = router.handlePost(path, std::string_view("{}"));
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (reply.body.size() < 2) std::abort();
  }
  std::nth_element(times.begin(), times.begin() + kRounds / 2, times.end());
  return times[kRounds / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int players = argc > 1 ? std::max(std::atoi(argv[1]), 100) : 100000;
  char folder[] = "/tmp/rankings-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  const fs::path root(folder);
  std::printf("seeding %d players and %d clans, and 100 of each for the anchor ...\n", players,
              std::max(players / 10, 100));
  const auto small = make(root / "small", 100);
  const auto large = make(root / "large", players);
  std::printf("%-28s %14s %14s %7s\n", "top-hundred list (median)", "100 players", "large table", "ratio");
  for (const char* path : kPaths) {
    const double anchor = median(small->router, path);
    const double measured = median(large->router, path);
    std::printf("%-28s %11.1f us %11.1f us %7.2f\n", path, anchor, measured, measured / anchor);
  }
  fs::remove_all(root);
  return 0;
}
