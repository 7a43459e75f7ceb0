#pragma once
// Two players in a match over HTTP on the built pack, with the bodies the battle screen sends
// and scripted players playing a match to its end.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "MatchmakingServer.h"
#include "ScriptedPlayer.h"
#include "wire/CompactJson.h"

class BattleServer : public MatchmakingServer {
 protected:
  using Searcher = matchmaking_bodies::Searcher;
  using Json = wire::Json;

  // Ana and Ben, who play most matches here: Ana with characters 1-3, Ben with 4-6.
  void SetUp() override {
    MatchmakingServer::SetUp();
    if (!server) return;
    ana = searcher("Ana", "1|2|3");
    ben = searcher("Ben", "4|5|6");
  }

  // Pairs a and b in a match of the kind (0 ladder, 1 quick, 2 private); a opens it.
  long long startMatch(std::size_t kind, const Searcher& a, const Searcher& b) {
    using namespace matchmaking_bodies;
    const std::string_view segment = kSegments[kind];
    EXPECT_EQ(post(queuePath(segment, "enter"), enterBody(segment, a, b.id)), "SEARCHING");
    now += 1;
    EXPECT_EQ(post(queuePath(segment, "enter"), enterBody(segment, b, a.id)), "CREATING MATCH");
    return state(a).value("id_match", 0LL);
  }

  Json stateBody(const Searcher& s) const { return Json{{"userID", std::to_string(s.id)}, {"sk", s.key}}; }
  Json state(const Searcher& s) const { return wire::parse(post(matchmaking_bodies::kMatchState, stateBody(s))); }

  static Json actBody(const Searcher& s, long long match, const Json& actions) {
    return Json{{"actUserID", std::to_string(s.id)}, {"actions", wire::compact(actions)},
                {"match_id", std::to_string(match)}, {"match_type", "0"}, {"sk", s.key}};
  }
  static Json nudgeBody(const Searcher& s, long long match) {
    return Json{{"actUserID", s.id}, {"match_id", std::to_string(match)}, {"match_type", 0}, {"sk", s.key}};
  }
  static Json surrenderBody(const Searcher& s, long long match, long long enemy) {
    return Json{{"userIDSurrender", std::to_string(s.id)}, {"match_id", match}, {"match_type", 0},
                {"enemyIDSurrender", enemy}, {"sk", s.key}};
  }
  static Json statusBody(const Searcher& s, long long match, long long kind) {
    return Json{{"match_id", match}, {"check_winner", true}, {"match_type", kind}, {"sk", s.key}};
  }
  static Json chatBody(const Searcher& s, const std::string& id, const std::string& text) {
    return Json{{"sentUserID", std::to_string(s.id)}, {"id", id}, {"message", Json(text).dump()}, {"sk", s.key}};
  }

  // Plays scripted turns until the match ends; the reply that ended it.
  std::string playToTheEnd(const Searcher& a, const Searcher& b, long long match) {
    for (int turn = 0; turn < 400; ++turn) {
      const Searcher& mover = turn % 2 == 0 ? a : b;
      const Json seen = state(mover);
      if (!seen.is_object()) return post(matchmaking_bodies::kMatchState, stateBody(mover));
      EXPECT_EQ(seen["turn"], turn);
      now += 3;
      const std::string reply = post("battle/classes/act/", actBody(mover, match, scriptedTurn(seen, mover.id)));
      EXPECT_NE(reply, "F") << "turn " << turn;
      if (reply.find("$$$") != std::string::npos) return reply;
    }
    ADD_FAILURE() << "the match did not end in 400 turns";
    return "";
  }

  Searcher ana, ben;
};
