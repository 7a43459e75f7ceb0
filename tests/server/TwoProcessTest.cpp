// Two triad-server processes on one store, each behind a port of its own, as behind a load
// balancer: players on either pair with each other, a match's turns sent to either are
// applied once each and in order, and a process killed with SIGKILL loses no answered turn.
#include <gtest/gtest.h>
#include <httplib.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "MatchmakingBodies.h"
#include "RunningServer.h"
#include "ScriptedPlayer.h"
#include "TempDir.h"
#include "TestStore.h"
#include "wire/CompactJson.h"

namespace {

using namespace matchmaking_bodies;
using wire::Json;

struct TwoProcesses {
  TwoProcesses() : store(data.path()) {
    for (auto& process : processes) process = std::make_unique<Running>(data.path(), pack, store.address());
  }
  Running& at(std::size_t i) { return *processes[i % 2]; }

  // A new player registered on one process and given the team 1|2|3 on the other.
  Searcher newPlayer(const std::string& name, std::size_t i) {
    const Player player = GameServer::player({200, at(i).post("rgzst/", GameServer::registration(name, "secret-word"))});
    EXPECT_EQ(at(i + 1).post("set/team/", Json{{"userID", std::to_string(player.id)}, {"team", "1|2|3"}, {"sk", player.key}}),
              "T");
    return Searcher{player.id, player.key};
  }

  const std::filesystem::path pack = TRIAD_CONTENT_DIR;
  TempDir data;
  TestStore store;
  std::array<std::unique_ptr<Running>, 2> processes;
};

// The player's running match as either process sees it; 0 for none.
long long matchOf(TwoProcesses& both, const Searcher& s, std::size_t i) { return both.at(i).state(s).value("id_match", 0LL); }

TEST(TwoProcesses, SearchersSpreadOverBothPairEachOnce) {
  if (!std::filesystem::exists(std::filesystem::path(TRIAD_CONTENT_DIR) / "forge.stamp")) GTEST_SKIP() << "no content pack";
  TwoProcesses both;
  constexpr std::size_t kPlayers = 12;
  std::vector<Searcher> players;
  for (std::size_t i = 0; i < kPlayers; ++i) players.push_back(both.newPlayer("Spread" + std::to_string(i), i));

  // Every player enters at once, half on each process, each on a connection of its own.
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < kPlayers; ++i) {
    threads.emplace_back([&, i, port = both.at(i).port()] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(10);
      Running::postWith(client, queuePath("quick", "enter"), enterBody("quick", players[i]));
      // Searchers left over poll until a partner comes, for a bounded while.
      for (int poll = 0; poll < 50; ++poll) {
        const Json seen = wire::parse(Running::postWith(client, kMatchState, ownBody(players[i])));
        if (seen.is_object() && seen.value("id_match", 0LL) != 0) return;
        Running::postWith(client, queuePath("quick", "update"), updateBody("quick", players[i]));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
  }
  for (auto& thread : threads) thread.join();

  std::map<long long, std::set<long long>> playersOf;
  for (std::size_t i = 0; i < kPlayers; ++i) {
    const long long match = matchOf(both, players[i], i);
    ASSERT_NE(match, 0) << "player " << i << " is in no match";
    EXPECT_EQ(matchOf(both, players[i], i + 1), match) << "both processes see the same match";
    playersOf[match].insert(players[i].id);
  }
  EXPECT_EQ(playersOf.size(), kPlayers / 2);
  for (const auto& [match, in] : playersOf) EXPECT_EQ(in.size(), 2u) << "match " << match;
}

TEST(TwoProcesses, TurnsSentToEitherAreAppliedOnceInOrderAndSurviveAKill) {
  if (!std::filesystem::exists(std::filesystem::path(TRIAD_CONTENT_DIR) / "forge.stamp")) GTEST_SKIP() << "no content pack";
  TwoProcesses both;
  const Searcher first = both.newPlayer("Turna", 0), second = both.newPlayer("Turnb", 1);
  EXPECT_EQ(both.at(0).post(queuePath("quick", "enter"), enterBody("quick", first)), "SEARCHING");
  EXPECT_EQ(both.at(1).post(queuePath("quick", "enter"), enterBody("quick", second)), "CREATING MATCH");
  const long long match = matchOf(both, first, 0);
  ASSERT_NE(match, 0);

  // Each turn goes to both processes at once: one applies it, the other finds it taken.
  for (long long turn = 0; turn < 6; ++turn) {
    const Searcher& mover = turn % 2 == 0 ? first : second;
    const Json seen = both.at(static_cast<std::size_t>(turn)).state(mover);
    ASSERT_EQ(seen.value("turn", -1LL), turn);
    const Json body{{"actUserID", std::to_string(mover.id)},
                    {"actions", wire::compact(scriptedTurn(seen, mover.id))},
                    {"match_id", std::to_string(match)},
                    {"sk", mover.key}};
    std::array<std::thread, 2> senders;
    for (std::size_t p = 0; p < 2; ++p) {
      senders[p] = std::thread([&, p, port = both.at(p).port()] {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(10);
        Running::postWith(client, "battle/classes/act/", body);
      });
    }
    for (auto& sender : senders) sender.join();
    for (std::size_t p = 0; p < 2; ++p) EXPECT_EQ(both.at(p).state(first).value("turn", -1LL), turn + 1) << "turn " << turn;
  }

  // The answered turn outlives the process that answered it.
  const Json answered = wire::parse(both.at(0).act(first, match));
  ASSERT_EQ(answered.value("turn", -1LL), 7);
  both.processes[0].reset();  // SIGKILL
  const Json after = both.at(1).state(first);
  EXPECT_EQ(after["turn"], 7);
  EXPECT_EQ(after["users_state"], answered["users_state"]);
  EXPECT_EQ(wire::parse(both.at(1).act(second, match)).value("turn", -1LL), 8);
}

}  // namespace
