#pragma once
// Two players in a match over HTTP on the built pack, with the bodies the battle screen sends
// and a scripted player that picks its turn from the state it is served.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "MatchmakingServer.h"
#include "wire/CompactJson.h"

class BattleServer : public MatchmakingServer {
 protected:
  using Searcher = matchmaking_bodies::Searcher;
  using Json = wire::Json;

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

  // The scripted player's turn: each living character uses its first ready skill that it can
  // pay for on the first enemy it may target, random costs paid from the kinds held most.
  static Json scriptedTurn(const Json& state, long long player) {
    const int side = state["users_state"][0]["id_user"] == player ? 0 : 1;
    const Json& own = state["users_state"][side];
    std::array<long long, 4> pool{};
    for (int kind = 0; kind < 4; ++kind) pool[kind] = own["chakra_pool"][kind].get<long long>();
    std::array<long long, 4> paid{};
    Json uses = Json::array();
    for (int k = 0; k < 3; ++k) {
      const Json& member = own["team"][k];
      if (member["health"].get<long long>() <= 0) continue;
      for (std::size_t s = 0; s < member["skills"].size(); ++s) {
        const Json& skill = member["skills"][s];
        const long long mask = skill["targetType"].get<long long>();
        if (!skill["canUse"].get<bool>() || skill["current_cooldown"].get<long long>() > 0 || (mask & 56) == 0) continue;
        std::array<long long, 4> after = pool;
        bool affordable = true;
        for (int kind = 0; kind < 4; ++kind) affordable = affordable && (after[kind] -= skill["chakra"][kind].get<long long>()) >= 0;
        std::array<long long, 4> random{};
        for (long long unit = 0; affordable && unit < skill["chakra"][4].get<long long>(); ++unit) {
          const auto most = std::max_element(after.begin(), after.end());
          affordable = *most > 0;
          if (affordable) --*most, ++random[most - after.begin()];
        }
        if (!affordable) continue;
        pool = after;
        for (int kind = 0; kind < 4; ++kind) paid[kind] += random[kind];
        const int bit = mask & 8 ? 0 : mask & 16 ? 1 : 2;
        uses.push_back(Json{{"use_skill", {{"who", side * 3 + k}, {"what", s}, {"to", (1 - side) * 3 + bit}}}});
        break;
      }
    }
    Json actions = Json::array({Json{{"chakra_debt", {{"0", paid[0]}, {"1", paid[1]}, {"2", paid[2]}, {"3", paid[3]}}}}});
    for (const Json& use : uses) actions.push_back(use);
    return actions;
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
};
