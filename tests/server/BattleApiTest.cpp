// Whole matches over HTTP between two scripted players, and each battle path's rules.
#include <gtest/gtest.h>

#include <string>

#include "BattleServer.h"
#include "server/store/RowReader.h"
#include "wire/Digest.h"

namespace {

using namespace matchmaking_bodies;
using wire::Json;

class BattleApi : public BattleServer {
 protected:
  struct Record {
    long long xp, level, win, lose, streak, highestStreak, highestLevel;
    bool operator==(const Record&) const = default;
  };
  Record record(const Searcher& s) {
    const auto rows = server->store().query(
        "SELECT xp, user_level, win, lose, streak, highest_streak, highest_level FROM users WHERE id_user = ?1", {s.id});
    server::store::RowReader c(rows.at(0));
    return Record{c.integer(), c.integer(), c.integer(), c.integer(), c.integer(), c.integer(), c.integer()};
  }
  std::string storedState(long long match) {
    return server->store().query("SELECT state FROM matches WHERE id_match = ?1", {match}).at(0).text(0);
  }
  // The player's progress on a mission goal; 0 when none is kept.
  long long goal(const Searcher& s, long long id) {
    const auto rows = server->store().query(
        "SELECT amount FROM user_mission_goals WHERE id_user = ?1 AND id_mission_goal = ?2", {s.id, id});
    return rows.empty() ? 0 : rows[0].integer(0);
  }
  // How often the first player used a skill in the match, as the match kept it.
  long long firstPlayerUses(long long match, long long skill) {
    const Json rules = wire::parse(storedState(match))["rules"];
    return rules["tallies"][0]["uses"].value(std::to_string(skill), 0LL);
  }
  static Json payloadOf(const std::string& reply) { return wire::parse(reply.substr(reply.find("$$$") + 3)); }
};

TEST_F(BattleApi, ALadderMatchPlayedToItsEndWritesBothRecordsAndItsHistory) {
  const auto clan = server->services().clans.create(ana.id, "Lantern Watch", "LW");
  ASSERT_TRUE(clan);
  ana.clan = *clan;
  const long long match = startMatch(0, ana, ben);
  const std::string last = playToTheEnd(ana, ben, match);
  ASSERT_NE(last.find("$$$"), std::string::npos) << last;
  const long long winnerId = payloadOf(last)["winner"].get<long long>();
  const Searcher& winner = winnerId == ana.id ? ana : ben;
  const Searcher& loser = winnerId == ana.id ? ben : ana;

  // Both players see the end, each from its own side, until they search again.
  const std::string won = post(kMatchState, stateBody(winner));
  const std::string lost = post(kMatchState, stateBody(loser));
  EXPECT_EQ(won.rfind("ENEMY LOST$$$", 0), 0u) << won;
  EXPECT_EQ(lost.rfind("USER LOST$$$", 0), 0u) << lost;
  EXPECT_EQ(payloadOf(lost)["winner"], winnerId);
  const Json users = wire::parse(payloadOf(lost)["users_state"].get<std::string>());
  const Json& fallen = users[users[0]["id_user"] == loser.id ? 0 : 1]["team"];
  for (const Json& member : fallen) EXPECT_EQ(member["health"], 0);

  // Two level-1 players: the winner gains 25, the loser loses 15 (from 0, so stays at 0).
  const std::string status = std::to_string(winnerId) + "|25|15";
  const Record winnerRecord{25, 1, 1, 0, 1, 1, 1}, loserRecord{0, 1, 0, 1, -1, 0, 1};
  for (int ask = 0; ask < 3; ++ask) {
    EXPECT_EQ(post("battle/matchmaking/match_status/", statusBody(winner, match, 0)), status);
    EXPECT_EQ(post("battle/matchmaking/match_status/", statusBody(loser, match, 0)), status);
    EXPECT_EQ(record(winner), winnerRecord);
    EXPECT_EQ(record(loser), loserRecord);
  }
  // Ana's clan takes her win and its experience, or her loss.
  const auto clanRow = server->store().query("SELECT xp, win, lose FROM clans WHERE id_clan = ?1", {*clan});
  server::store::RowReader clanRecord(clanRow.at(0));
  const bool anaWon = winnerId == ana.id;
  EXPECT_EQ(clanRecord.integer(), anaWon ? 25 : 0);
  EXPECT_EQ(clanRecord.integer(), anaWon ? 1 : 0);
  EXPECT_EQ(clanRecord.integer(), anaWon ? 0 : 1);

  const auto history = server->store().query(
      "SELECT match_type, first_user, second_user, first_team, second_team, winner FROM match_history");
  ASSERT_EQ(history.size(), 1u);
  server::store::RowReader row(history[0]);
  EXPECT_EQ(row.integer(), 0);
  EXPECT_EQ(row.integer(), ana.id);
  EXPECT_EQ(row.integer(), ben.id);
  EXPECT_EQ(row.text(), "1|2|3");
  EXPECT_EQ(row.text(), "4|5|6");
  EXPECT_EQ(row.integer(), winnerId);

  // Mission goals, by the pack's missions 1 and 3 (Ana's team holds characters 1 and 3): a win
  // with Tamsin (goal 1) and Lantern Glare's uses (goal 2, at most 5); mission 3 asks for
  // level 3, so its Maelis goal (5) stays untouched.
  EXPECT_EQ(goal(ana, 1), winnerId == ana.id ? 1 : 0);
  EXPECT_EQ(goal(ana, 2), std::min(5LL, firstPlayerUses(match, 2)));
  EXPECT_EQ(goal(ana, 5), 0);
  // Goal 4 (wins in a row) is of mission 2, which asks for level 4 and mission 1.
  EXPECT_EQ(goal(winner, 4), 0);

  // A new search leaves the ended match behind.
  EXPECT_EQ(post(queuePath("quick", "enter"), enterBody("quick", loser)), "SEARCHING");
  EXPECT_EQ(post(kMatchState, stateBody(loser)), "F");
  EXPECT_EQ(post(kMatchState, stateBody(winner)).rfind("ENEMY LOST$$$", 0), 0u);
}

TEST_F(BattleApi, QuickAndPrivateMatchesChangeNoExperience) {
  // Both teams hold Tamsin, so either winner makes progress on goal 1.
  ASSERT_EQ(post("set/team/", Json{{"userID", std::to_string(ben.id)}, {"team", "1|5|6"}, {"sk", ben.key}}), "T");
  for (const std::size_t kind : {1u, 2u}) {
    SCOPED_TRACE(kind);
    const Record anaBefore = record(ana), benBefore = record(ben);
    const long long match = startMatch(kind, ana, ben);
    const std::string last = playToTheEnd(ana, ben, match);
    const long long winnerId = payloadOf(last)["winner"].get<long long>();
    EXPECT_EQ(post("battle/matchmaking/match_status/", statusBody(ana, match, kind)), std::to_string(winnerId));
    EXPECT_EQ(record(ana), anaBefore);
    EXPECT_EQ(record(ben), benBefore);
    // A quick win counts for the missions, a private one never.
    EXPECT_EQ(goal(winnerId == ana.id ? ana : ben, 1), kind == 1 ? 1 : 0);
    if (kind == 1) server->store().query("DELETE FROM user_mission_goals");
  }
  EXPECT_EQ(server->store().query("SELECT count(*) FROM match_history").at(0).integer(0), 2);
}

TEST_F(BattleApi, ASurrenderLosesAndTrustsNoOpponentIdOfTheBody) {
  const Searcher tess = searcher("Tess");
  const long long match = startMatch(0, ana, ben);
  const std::string reply = post("battle/classes/surrender/", surrenderBody(ben, match, tess.id));
  EXPECT_EQ(reply.rfind("USER LOST$$$", 0), 0u) << reply;
  EXPECT_EQ(payloadOf(reply)["winner"], ana.id);
  EXPECT_EQ(post("battle/classes/surrender/", surrenderBody(ben, match, ana.id)), "F");
  EXPECT_EQ(post("battle/matchmaking/match_status/", statusBody(ana, match, 0)), std::to_string(ana.id) + "|25|15");
  EXPECT_EQ(record(tess).win, 0);
}

TEST_F(BattleApi, TheStateCarriesEveryKeyAndIsEmptyOnlyForTheCurrentDigest) {
  startMatch(0, ana, ben);
  now += 4;
  const Json seen = state(ana);
  for (const char* key : {"users_state", "turn", "turnStartTime", "matchServerTime", "chat", "id_match", "match_type"}) {
    EXPECT_TRUE(seen.contains(key)) << key;
  }
  EXPECT_FALSE(seen.contains("rules"));
  EXPECT_EQ(seen["matchServerTime"], now.load());
  EXPECT_EQ(seen["turnStartTime"], now.load() - 4);
  const Json& member = seen["users_state"][1]["team"][0];
  for (const char* key : {"tr", "tbr", "dta", "effects", "skills"}) EXPECT_TRUE(member.contains(key)) << key;

  Json withoutChat = seen;
  withoutChat.erase("chat");
  const std::string h = wire::md5Hex(wire::md5Hex(wire::compact(withoutChat)) + "0");
  Json body = stateBody(ana);
  body["match_id"] = std::to_string(seen["id_match"].get<long long>());
  body["match_type"] = "0";
  body["h"] = h;
  EXPECT_EQ(post(kMatchState, body), "");
  body["h"] = std::string(32, '0');
  EXPECT_EQ(wire::parse(post(kMatchState, body)), seen);
  now += 1;
  body["h"] = h;  // the state has moved on by a second
  EXPECT_NE(post(kMatchState, body), "");
}

TEST_F(BattleApi, OnlyThePlayerOnTurnActsAndEachTurnOnce) {
  const long long match = startMatch(0, ana, ben);
  const Json none = Json::array({Json{{"chakra_debt", {{"0", 0}, {"1", 0}, {"2", 0}, {"3", 0}}}}});
  EXPECT_EQ(post("battle/classes/act/", actBody(ben, match, none)), "F");
  const std::string applied = post("battle/classes/act/", actBody(ana, match, none));
  EXPECT_EQ(wire::parse(applied)["turn"], 1);
  const std::string stored = storedState(match);
  EXPECT_EQ(post("battle/classes/act/", actBody(ana, match, none)), "F");
  EXPECT_EQ(storedState(match), stored);
  EXPECT_EQ(state(ben)["turn"], 1);
  EXPECT_EQ(post("battle/matchmaking/match_status/", statusBody(ben, match, 0)), "0");  // still running
}

TEST_F(BattleApi, TheNudgePassesOnlyATurnOlderThanNinetySecondsAndOnlyOnce) {
  const long long match = startMatch(0, ana, ben);
  now += 90;
  post("battle/classes/act/", nudgeBody(ben, match));
  EXPECT_EQ(state(ana)["turn"], 0);
  now += 1;
  post("battle/classes/act/", nudgeBody(ben, match));
  post("battle/classes/act/", nudgeBody(ana, match));
  const Json seen = state(ana);
  EXPECT_EQ(seen["turn"], 1);
  EXPECT_EQ(seen["turnStartTime"], now.load());
}

// Two messages of one second share the id their sender gave; both are listed, each as typed.
TEST_F(BattleApi, ChatIsBoundToTheSenderAndKeptAsTyped) {
  startMatch(0, ana, ben);
  const std::string id = std::to_string(ana.id) + "_1700000000";
  const std::string first = "hi [b]there[/b] $$$ \"quoted\" back\\slash \u00e9t\u00e9 \u043f\u0440\u0438\u0432\u0435\u0442";
  EXPECT_EQ(post("battle/classes/chat/", chatBody(ana, id, first)), "T");
  EXPECT_EQ(post("battle/classes/chat/", chatBody(ana, id, "again")), "T");
  EXPECT_EQ(post("battle/classes/chat/", chatBody(ana, std::to_string(ben.id) + "_1", "as Ben")), "F");
  const Json chat = wire::parse(state(ben)["chat"].get<std::string>());
  ASSERT_EQ(chat.size(), 2u);
  for (const Json& message : chat) {
    EXPECT_EQ(message["id"], id);
    EXPECT_EQ(message["from"], std::to_string(ana.id));
  }
  EXPECT_EQ(chat[0]["content"], first);
  EXPECT_EQ(chat[1]["content"], "again");
  // The chat rides inside the state's JSON, so a poll reply never reads as an end.
  const std::string reply = post(kMatchState, stateBody(ben));
  EXPECT_TRUE(wire::parse(reply).is_object()) << reply;
}

}  // namespace
