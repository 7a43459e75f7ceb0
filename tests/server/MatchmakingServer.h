#pragma once
// Every route over the pack this build made (its characters have four skills each) on a
// clock the test moves by hand, and players made the way the client makes them.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "GameServer.h"
#include "MatchmakingBodies.h"

class MatchmakingServer : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path pack = TRIAD_CONTENT_DIR;
    if (!std::filesystem::exists(pack / "forge.stamp")) GTEST_SKIP() << "the content pack is not built: " << pack;
    server = std::make_unique<GameServer>(pack, [this] { return now.load(); });
  }

  // A registered player whose saved team is team (characters 1 to 11 are everyone's).
  matchmaking_bodies::Searcher searcher(const std::string& name, const std::string& team = "1|2|3") {
    const Player player = server->registerPlayer(name);
    EXPECT_EQ(post("set/team/", wire::Json{{"userID", std::to_string(player.id)}, {"team", team}, {"sk", player.key}}),
              "T");
    return matchmaking_bodies::Searcher{player.id, player.key};
  }

  std::string post(const std::string& path, const wire::Json& body) const { return server->post(path, body).body; }

  std::atomic<long long> now{GameServer::now()};
  std::unique_ptr<GameServer> server;
};
