// triad-server killed with SIGKILL in the middle of a match loses no turn it answered, and the
// match goes on after the restart.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <memory>
#include <regex>
#include <string>

#include "GameServer.h"
#include "MatchmakingBodies.h"
#include "ScriptedPlayer.h"
#include "RunningServer.h"
#include "TestStore.h"
#include "TempDir.h"
#include "wire/CompactJson.h"

namespace {

using namespace matchmaking_bodies;
using wire::Json;

// Two new players in a quick match; the first opens it. The match id.
long long startMatch(Running& server, const std::string& names, std::vector<Searcher>& players) {
  // Each call appends two entries to the shared list, so the players of match m sit at 2m and 2m +
  // 1; the load test finds them by that arithmetic.
  for (const std::string name : {names + "a", names + "b"}) {
    const Player player = GameServer::player({200, server.post("rgzst/", GameServer::registration(name, "secret-word"))});
    EXPECT_EQ(server.post("set/team/", Json{{"userID", std::to_string(player.id)}, {"team", "1|2|3"}, {"sk", player.key}}),
              "T");
    players.push_back(Searcher{player.id, player.key});
  }
  const std::size_t first = players.size() - 2;
  // The first searcher has to wait and the second one completes the pair. Matches are opened one
  // after another, so no earlier searcher is left waiting to be paired with the wrong player.
  EXPECT_EQ(server.post(queuePath("quick", "enter"), enterBody("quick", players[first])), "SEARCHING");
  EXPECT_EQ(server.post(queuePath("quick", "enter"), enterBody("quick", players[first + 1])), "CREATING MATCH");
  return server.state(players[first]).value("id_match", 0LL);
}

// Scripted turns from the match's next turn on until it ends; false when it does not.
bool playOn(Running& server, const Searcher& first, const Searcher& second, long long match) {
  // The bound turns a match that never ends into a failure instead of a hang.
  for (int turns = 0; turns < 400; ++turns) {
    const Json seen = server.state(first);
    // A reply without a state object counts as the end only if its raw text holds the $$$
    // separator, so it is fetched once more as text.
    if (!seen.is_object()) return server.post(kMatchState, Json{{"userID", std::to_string(first.id)}, {"sk", first.key}})
                                       .find("$$$") != std::string::npos;
    // Parity alone picks the mover, so play can resume at any turn: turn 4 belongs to the first
    // player, turn 5 to the second.
    const Searcher& mover = seen["turn"].get<long long>() % 2 == 0 ? first : second;
    if (server.act(mover, match) == "F") return false;
  }
  return false;
}

std::filesystem::path builtPack() { return TRIAD_CONTENT_DIR; }

TEST(BattleCrash, AKilledServerLosesNoAnsweredTurnAndTheMatchGoesOn) {
  const std::filesystem::path pack = builtPack();
  if (!std::filesystem::exists(pack / "forge.stamp")) GTEST_SKIP() << "the content pack is not built: " << pack;
  // Directory and store are declared ahead of the server and so are destroyed after it, even when
  // an ASSERT returns early. The restarted process opens the same two.
  TempDir data;
  TestStore store(data.path());
  auto server = std::make_unique<Running>(data.path(), pack, store.address());
  std::vector<Searcher> players;
  const long long match = startMatch(*server, "Duel", players);

  Json answered;
  for (int turn = 0; turn < 4; ++turn) answered = wire::parse(server->act(players[turn % 2], match));
  ASSERT_EQ(answered.value("turn", -1), 4);

  server.reset();  // SIGKILL
  server = std::make_unique<Running>(data.path(), pack, store.address());
  const Json after = server->state(players[0]);
  EXPECT_EQ(after["turn"], 4);
  // The last answer went to players[1] and this state to players[0], so users_state must also read
  // the same for both.
  EXPECT_EQ(after["users_state"], answered["users_state"]);
  EXPECT_TRUE(playOn(*server, players[0], players[1], match));
}

TEST(BattleCrash, KilledUnderLoadEveryMatchKeepsItsAnsweredTurnsAndGoesOn) {
  const std::filesystem::path pack = builtPack();
  if (!std::filesystem::exists(pack / "forge.stamp")) GTEST_SKIP() << "the content pack is not built: " << pack;
  TempDir data;
  TestStore store(data.path());
  auto server = std::make_unique<Running>(data.path(), pack, store.address());
  constexpr int kMatches = 8;
  std::vector<Searcher> players;
  std::vector<long long> matches;
  for (int m = 0; m < kMatches; ++m) matches.push_back(startMatch(*server, "Load" + std::to_string(m), players));

  // Every player plays as fast as the server answers; each answered turn is noted.
  std::mutex mutex;
  std::map<long long, long long> answered;  // match: the turn its last answered act led to
  std::atomic<bool> stop = false;
  std::vector<std::thread> threads;
  for (std::size_t p = 0; p < players.size(); ++p) {
    // The index and the port are copied because p changes and the server is destroyed while the
    // threads still run. What is captured by reference outlives the join.
    threads.emplace_back([&, p, port = server->port()] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(2);
      const Searcher& me = players[p];
      // Thread 5 plays match 5 / 2 = 2 and, being odd, acts on odd turns.
      const long long match = matches[p / 2];
      while (!stop) {
        const Json seen = wire::parse(Running::postWith(client, kMatchState, Json{{"userID", std::to_string(me.id)}, {"sk", me.key}}));
        if (!seen.is_object()) break;
        if (seen["turn"].get<long long>() % 2 != static_cast<long long>(p % 2)) continue;
        const Json acted = wire::parse(Running::postWith(
            client, "battle/classes/act/",
            Json{{"actUserID", std::to_string(me.id)}, {"actions", wire::compact(scriptedTurn(seen, me.id))},
                 {"match_id", std::to_string(match)}, {"sk", me.key}}));
        // An act without a state in reply is not noted, so the map never claims a turn the server
        // did not answer.
        if (!acted.is_object()) continue;
        std::lock_guard lock(mutex);
        // Both players of a match write this entry and may reach the lock out of turn order, so
        // the higher turn wins.
        answered[match] = std::max(answered[match], acted["turn"].get<long long>());
      }
    });
  }
  for (int tick = 0; tick < 100; ++tick) {
    server->drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  server.reset();  // SIGKILL in the middle of the load
  // Set only after the kill, so that requests can still be under way when the process dies. The
  // join must come before the map is read without its lock.
  stop = true;
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(answered.size(), static_cast<std::size_t>(kMatches)) << "every match played before the kill";
  server = std::make_unique<Running>(data.path(), pack, store.address());
  for (int m = 0; m < kMatches; ++m) {
    SCOPED_TRACE(m);
    const Json seen = server->state(players[2 * m]);
    // A match that ended under the load has no turn to compare; playOn below then checks that its
    // end is still reported.
    if (seen.is_object()) {
      // The act the kill cut off may have been applied without its answer, never the reverse.
      EXPECT_GE(seen["turn"].get<long long>(), answered[matches[m]]);
      EXPECT_LE(seen["turn"].get<long long>(), answered[matches[m]] + 1);
    }
    EXPECT_TRUE(playOn(*server, players[2 * m], players[2 * m + 1], matches[m]));
  }
}

}  // namespace
