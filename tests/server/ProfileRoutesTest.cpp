/*
 * Tests the profile routes of a running GameServer: the list of last matches, the switch that
 * hides a team and the choice of a title. Matches and owned titles are written straight into the
 * store, then the routes are called as a client would and their answers compared. The two setting
 * routes reply "T" or "F", and the tests read the profile back to see that a refusal changed
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameServer.h"

namespace {

using wire::Json;

Json parsed(const Answer& answer) { return wire::parse(answer.body); }

// A finished match as the battle writes it at its end.
void finished(server::store::Store& store, long long id, int type, const Player& first, const Player& second,
              long long winner, long long ended, const std::string& firstTeam = "1|2|3",
              const std::string& secondTeam = "3|2|1") {
  // Writes the match and its history row under the same id, so each call needs an id of its own.
  // The winner is not checked against the two players, which a test below makes use of.
  store.query("INSERT INTO matches (id_match, match_type, turn, turn_start_time, created_time, state) "
              "VALUES (?1, ?2, 0, 0, 0, '{}')",
              {id, static_cast<long long>(type)});
  store.query("INSERT INTO match_history (id_match, match_type, first_user, second_user, first_team, second_team, "
              "winner, ended_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
              {id, static_cast<long long>(type), first.id, second.id, firstTeam, secondTeam, winner, ended});
}

// The answer is an array of three lists, indexed by match type.
Json lastMatches(const GameServer& server, const Json& body) { return parsed(server.post("get/last_matches/", body)); }

TEST(ProfileRoutes, LastMatchesListEachKindNewestFirstForBothPlayers) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  const Player tess = server.registerPlayer("Tess");
  finished(server.store(), 1, 1, mira, oren, oren.id, 100);
  finished(server.store(), 2, 1, oren, mira, mira.id, 300, "2|0|1", "1|3|2");
  finished(server.store(), 3, 0, mira, tess, mira.id, 200);
  finished(server.store(), 4, 2, tess, oren, tess.id, 400);

  // Mira has two matches of type 1, one of type 0 and none of type 2, since match 4 is between
  // Tess and Oren.
  const Json forMira = lastMatches(server, Json{{"userID", mira.id}});
  ASSERT_TRUE(forMira.is_array());
  ASSERT_EQ(forMira.size(), 3u);
  ASSERT_EQ(forMira[1].size(), 2u);
  // Compares the whole row, so a missing or extra key fails too. "1" and "2" name the players in
  // the order of the match, not by who asks, and the stored team "2|0|1" comes back as [2,0,1].
  EXPECT_EQ(forMira[1][0], Json::parse(R"({"1i":)" + std::to_string(oren.id) + R"(,"1":"Oren","2":"Mira","w":)" +
                                        std::to_string(mira.id) + R"(,"t1":[2,0,1],"t2":[1,3,2],"s":300})"));
  EXPECT_EQ(forMira[1][1]["s"], 100);
  EXPECT_EQ(forMira[1][1]["w"], oren.id);
  ASSERT_EQ(forMira[0].size(), 1u);
  EXPECT_EQ(forMira[0][0]["2"], "Tess");
  EXPECT_TRUE(forMira[2].empty());

  // The other player of a match sees the same row.
  const Json forOren = lastMatches(server, Json{{"userID", std::to_string(oren.id)}});
  EXPECT_EQ(forOren[1], forMira[1]);
  EXPECT_EQ(forOren[2].size(), 1u);
}

TEST(ProfileRoutes, LastMatchesAreCappedAndListOnlyRowsWonByAPlayer) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  // The match number is also its end time, so the three oldest drop out and the newest,
  // kRowsPerList + 3, comes first. The count has to stay below 99, the id used next.
  for (long long i = 1; i <= server::history::kRowsPerList + 3; ++i) finished(server.store(), i, 0, mira, oren, mira.id, i);
  // 12345 is neither player's id, so the row must be left out although Mira played in it.
  finished(server.store(), 99, 2, mira, oren, 12345, 50);

  const Json lists = lastMatches(server, Json{{"userID", mira.id}});
  ASSERT_EQ(lists[0].size(), static_cast<std::size_t>(server::history::kRowsPerList));
  EXPECT_EQ(lists[0][0]["s"], server::history::kRowsPerList + 3);
  EXPECT_TRUE(lists[2].empty());
}

TEST(ProfileRoutes, LastMatchesOfNobodyOrAHostileBodyAreThreeEmptyLists) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  // With a real match stored, a lookup that ignored or misread the id would have something to
  // show.
  finished(server.store(), 1, 1, mira, oren, mira.id, 100);
  // Covers an unknown id, text that is no number, a negative, an array, a missing field, bodies
  // that are no object or no JSON, a number too large for any 64-bit id and an empty body.
  for (const std::string& body :
       {std::string(R"({"userID":999})"), std::string(R"({"userID":"1 OR 1=1"})"), std::string(R"({"userID":-1})"),
        std::string(R"({"userID":[1]})"), std::string("{}"), std::string("[]"), std::string("not json"),
        std::string(R"({"userID":1e300})"), std::string("")}) {
    SCOPED_TRACE(body);
    EXPECT_EQ(server.post("get/last_matches/", body).body, "[[],[],[]]");
  }
}

TEST(ProfileRoutes, HideTeamIsSetOnlyForTheSessionsOwnUser) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  // Reads the setting through the player's own session.
  const auto hidden = [&](const Player& player) {
    return parsed(server.post("/get/user/", Json{{"infoID", player.id}, {"sk", player.key}}))["hideTeam"];
  };
  const std::string id = std::to_string(mira.id);
  EXPECT_EQ(server.post("/set/hide_team/", Json{{"userID", id}, {"hide", 1}, {"sk", mira.key}}).body, "T");
  EXPECT_EQ(hidden(mira), 1);
  // Most of these try to switch the setting off while it is on, so one wrongly accepted would show
  // in Mira's profile; the one for Oren tries to switch his on. hide has to be the number 0 or 1:
  // 2, the text "0", null and a missing value are refused, though the user id may be text.
  const Json refused[] = {
      Json{{"userID", id}, {"hide", 0}, {"sk", oren.key}},
      Json{{"userID", id}, {"hide", 0}},
      Json{{"userID", std::to_string(oren.id)}, {"hide", 1}, {"sk", mira.key}},
      Json{{"userID", id}, {"hide", 2}, {"sk", mira.key}},
      Json{{"userID", id}, {"hide", "0"}, {"sk", mira.key}},
      Json{{"userID", id}, {"sk", mira.key}},
      Json{{"userID", id}, {"hide", nullptr}, {"sk", mira.key}},
  };
  for (const Json& body : refused) {
    SCOPED_TRACE(body.dump());
    EXPECT_EQ(server.post("/set/hide_team/", body).body, "F");
  }
  EXPECT_EQ(hidden(mira), 1);
  EXPECT_EQ(hidden(oren), 0);
  // The doubled slash must reach the same route, and the id is sent as a number this time.
  EXPECT_EQ(server.post("//set/hide_team/", Json{{"userID", mira.id}, {"hide", 0}, {"sk", mira.key}}).body, "T");
  EXPECT_EQ(hidden(mira), 0);
}

TEST(ProfileRoutes, ATitleIsChosenOnlyWhenOwnedByTheSessionsUser) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  // Gives Mira title 2 and nobody else any title.
  server.store().query("INSERT INTO user_titles (id_user, id_title) VALUES (?1, 2)", {mira.id});
  const auto title = [&](const Player& player) {
    return parsed(server.post("/get/user/", Json{{"infoID", player.id}, {"sk", player.key}}))["user_title"];
  };
  const std::string id = std::to_string(mira.id);
  // Only the first is refused for ownership, as Mira has no title 3. The others fail on the type
  // or range of the title, or on a key that is missing or belongs to another player.
  const Json refused[] = {
      Json{{"userID", id}, {"title", 3}, {"sk", mira.key}},
      Json{{"userID", id}, {"title", "2"}, {"sk", mira.key}},
      Json{{"userID", id}, {"title", 2}, {"sk", oren.key}},
      Json{{"userID", std::to_string(oren.id)}, {"title", 2}, {"sk", mira.key}},
      Json{{"userID", id}, {"title", 2}},
      Json{{"userID", id}, {"title", -1}, {"sk", mira.key}},
      Json{{"userID", id}, {"title", 2.5}, {"sk", mira.key}},
  };
  for (const Json& body : refused) {
    SCOPED_TRACE(body.dump());
    EXPECT_EQ(server.post("/set/title/", body).body, "F");
  }
  EXPECT_EQ(title(mira), 0);
  EXPECT_EQ(server.post("/set/title/", Json{{"userID", id}, {"title", 2}, {"sk", mira.key}}).body, "T");
  EXPECT_EQ(title(mira), 2);
  // Title 0 means no title, so it can be chosen without being owned.
  EXPECT_EQ(server.post("/set/title/", Json{{"userID", id}, {"title", 0}, {"sk", mira.key}}).body, "T");
  EXPECT_EQ(title(mira), 0);
  // Oren owns no title 2.
  EXPECT_EQ(server.post("/set/title/", Json{{"userID", oren.id}, {"title", 2}, {"sk", oren.key}}).body, "F");
  EXPECT_EQ(title(oren), 0);
}

}  // namespace
