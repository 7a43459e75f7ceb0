// triad-server killed with SIGKILL in the middle of a match loses no turn it answered, and the
// match goes on after the restart.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "GameServer.h"
#include "MatchmakingBodies.h"
#include "ScriptedPlayer.h"
#include "StartedServer.h"
#include "TempDir.h"
#include "wire/CompactJson.h"

namespace {

using namespace matchmaking_bodies;
using wire::Json;

class Running {
 public:
  Running(const std::filesystem::path& data, const std::filesystem::path& pack)
      : program_({"--listen", "127.0.0.1:0", "--data", data.string(), "--content", pack.string()}) {
    EXPECT_TRUE(program_.waitFor("listening on", std::chrono::seconds(30))) << program_.output;
    // The line may arrive in parts: read until it names the port.
    const std::regex listening("listening on 127\\.0\\.0\\.1:(\\d+)\n");
    std::smatch port;
    for (int wait = 0; wait < 100 && !std::regex_search(program_.output, port, listening); ++wait) {
      program_.waitFor("\n\n", std::chrono::milliseconds(20));
    }
    if (std::regex_search(program_.output, port, listening)) {
      client_ = std::make_unique<httplib::Client>("127.0.0.1", std::stoi(port[1]));
      client_->set_read_timeout(10);
    }
  }

  std::string post(const std::string& path, const Json& body) {
    program_.waitFor("\n", std::chrono::milliseconds(1));  // keeps the log pipe from filling
    if (!client_) return "";
    const auto answer = client_->Post("/" + path, wire::compact(body), "text/html");
    return answer ? answer->body : "";
  }
  Json state(const Searcher& s) {
    return wire::parse(post(kMatchState, Json{{"userID", std::to_string(s.id)}, {"sk", s.key}}));
  }
  std::string act(const Searcher& s, long long match) {
    return post("battle/classes/act/", Json{{"actUserID", std::to_string(s.id)},
                                            {"actions", wire::compact(scriptedTurn(state(s), s.id))},
                                            {"match_id", std::to_string(match)},
                                            {"sk", s.key}});
  }

 private:
  Started program_;
  std::unique_ptr<httplib::Client> client_;
};

TEST(BattleCrash, AKilledServerLosesNoAnsweredTurnAndTheMatchGoesOn) {
  const std::filesystem::path pack = TRIAD_CONTENT_DIR;
  if (!std::filesystem::exists(pack / "forge.stamp")) GTEST_SKIP() << "the content pack is not built: " << pack;
  TempDir data;
  auto server = std::make_unique<Running>(data.path(), pack);
  std::vector<Searcher> players;
  for (const std::string name : {"Ana", "Ben"}) {
    const Player player = GameServer::player({200, server->post("rgzst/", GameServer::registration(name, "secret-word"))});
    Searcher searcher{player.id, player.key};
    EXPECT_EQ(server->post("set/team/", Json{{"userID", std::to_string(player.id)}, {"team", "1|2|3"}, {"sk", player.key}}), "T");
    players.push_back(searcher);
  }
  EXPECT_EQ(server->post(queuePath("ranked", "enter"), enterBody("ranked", players[0])), "SEARCHING");
  EXPECT_EQ(server->post(queuePath("ranked", "enter"), enterBody("ranked", players[1])), "CREATING MATCH");
  const long long match = server->state(players[0]).value("id_match", 0LL);

  Json answered;
  for (int turn = 0; turn < 4; ++turn) answered = wire::parse(server->act(players[turn % 2], match));
  ASSERT_EQ(answered.value("turn", -1), 4);

  server.reset();  // SIGKILL
  server = std::make_unique<Running>(data.path(), pack);
  const Json after = server->state(players[0]);
  EXPECT_EQ(after["turn"], 4);
  EXPECT_EQ(after["users_state"], answered["users_state"]);
  for (int turn = 4; turn < 400; ++turn) {
    const std::string reply = server->act(players[turn % 2], match);
    ASSERT_NE(reply, "F") << "turn " << turn;
    if (reply.find("$$$") != std::string::npos) return;
  }
  ADD_FAILURE() << "the match did not end";
}

}  // namespace
