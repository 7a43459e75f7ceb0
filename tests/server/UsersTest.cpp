/*
 * Checks user records through world.users: what owners and others see, lookup by name, and which
 * teams can be saved. Each test builds its own world and admits a user, and some then change rows
 * with SQL behind the users object. Those changes must show in the next call.
 */
#include <gtest/gtest.h>

#include <string>

#include "AccountWorld.h"
#include "wire/FieldCode.h"

namespace {

using server::users::Viewer;

TEST(Users, TheOwnerSeesEveryMemberAndOthersNoPrivateOnes) {
  AccountWorld world;
  const long long id = world.admit("Mira").userId;
  world.store.query("INSERT INTO user_missions (id_user, id_mission) VALUES (?1, 2)", {id});
  world.store.query("INSERT INTO user_mission_goals (id_user, id_mission_goal, amount) VALUES (?1, 3, 2)", {id});
  world.store.query("UPDATE users SET xp = 600, win = 7, lose = 2 WHERE id_user = ?1", {id});

  const auto own = world.users.user(id, Viewer::Owner);
  ASSERT_TRUE(own);
  for (const char* key : {"id_user", "name", "hasImage", "clan", "team", "register_time", "user_level", "user_title",
                          "user_titles", "xp", "rank", "hideTeam", "ladder_rank", "win", "lose", "streak",
                          "highest_streak", "highest_level", "unlocked", "missions", "mission_goals"}) {
    EXPECT_TRUE(own->contains(key)) << key;
  }
  EXPECT_EQ((*own)["id_user"], id);
  EXPECT_EQ((*own)["name"], "Mira");
  EXPECT_TRUE((*own)["clan"].is_null());
  EXPECT_EQ((*own)["team"], "0|0|0");
  EXPECT_EQ((*own)["register_time"], kStart);
  EXPECT_EQ((*own)["xp"], 600);
  EXPECT_EQ((*own)["user_titles"], "0");
  const std::string unlocked = wire::parseFieldCode((*own)["unlocked"].get<std::string>(), 4);
  // Field 3 is set and 4 is not, which agrees with the team test below: a new user may field 3,
  // but 4 only after a user_characters row is added.
  EXPECT_TRUE(wire::fieldCodeHas(unlocked, 3));
  EXPECT_FALSE(wire::fieldCodeHas(unlocked, 4));
  EXPECT_TRUE(wire::fieldCodeHas(wire::parseFieldCode((*own)["missions"].get<std::string>(), 4), 2));
  EXPECT_EQ((*own)["mission_goals"], wire::Json::parse(R"([{"id_mission_goal":3,"amount":2}])"));

  const auto seen = world.users.user(id, Viewer::Other);
  ASSERT_TRUE(seen);
  // Private members must be missing altogether; contains() would also be true for one sent as
  // null.
  for (const char* key : {"unlocked", "missions", "mission_goals", "user_titles"}) {
    EXPECT_FALSE(seen->contains(key)) << key;
  }
  EXPECT_EQ((*seen)["name"], "Mira");
  EXPECT_EQ((*seen)["win"], 7);
  // An id without a user gives an empty result, even for the owner's view.
  EXPECT_FALSE(world.users.user(id + 1, Viewer::Owner));
}

TEST(Users, AHiddenTeamIsShownOnlyToItsOwner) {
  AccountWorld world;
  const long long id = world.admit("Mira").userId;
  ASSERT_TRUE(world.users.saveTeam(id, "1|2|3"));
  EXPECT_EQ((*world.users.user(id, Viewer::Other))["team"], "1|2|3");
  world.store.query("UPDATE users SET hide_team = 1 WHERE id_user = ?1", {id});
  // A hidden team reads the same as the 0|0|0 of a new user, while the stored team stays intact
  // for its owner.
  EXPECT_EQ((*world.users.user(id, Viewer::Other))["team"], "0|0|0");
  EXPECT_EQ((*world.users.user(id, Viewer::Owner))["team"], "1|2|3");
}

TEST(Users, AreFoundByNameWithoutRegardToCase) {
  AccountWorld world;
  const long long id = world.admit("Mira Venn").userId;
  EXPECT_EQ(world.users.idByName("mira venn"), id);
  EXPECT_EQ(world.users.idByName("MIRA VENN"), id);
  // Only the whole name matches, so the first word of "Mira Venn" finds nobody.
  EXPECT_FALSE(world.users.idByName("Mira"));
  EXPECT_FALSE(world.users.idByName("' OR 1=1 --"));
}

TEST(Users, SaveOnlyTeamsOfUnlockedCharacters) {
  AccountWorld world;
  const long long id = world.admit("Mira").userId;
  // Zero may repeat, as in 0|0|0, but another character may not, as in 1|1|2. The spelling must be
  // exact: 01, a leading space and 1.0 are refused. The 20-digit number does not fit 64 bits and
  // must give false, not wrap round or throw.
  const struct {
    const char* team;
    bool saved;
  } kCases[] = {
      {"1|2|3", true}, {"3|0|1", true}, {"0|0|0", true}, {"1|2|4", false}, {"1|2|5", false},
      {"1|1|2", false}, {"1|2", false}, {"1|2|3|", false}, {"1|2|3|1", false}, {"", false},
      {"a|b|c", false}, {"-1|2|3", false}, {"01|2|3", false}, {" 1|2|3", false}, {"1.0|2|3", false},
      {"99999999999999999999|2|3", false}, {"1;DROP TABLE users|2|3", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.team);
    // The cases share one user, so each starts from the last saved team. After 0|0|0 is saved,
    // every refused case must leave exactly that in place.
    const std::string before = (*world.users.user(id, Viewer::Owner))["team"];
    EXPECT_EQ(world.users.saveTeam(id, c.team), c.saved);
    const std::string after = (*world.users.user(id, Viewer::Owner))["team"];
    EXPECT_EQ(after, c.saved ? std::string(c.team) : before);
  }
  // Adding the row is enough to make 4 usable in the next call, so unlocked characters must be
  // looked up in the store anew.
  world.store.query("INSERT INTO user_characters (id_user, id_character) VALUES (?1, 4)", {id});
  EXPECT_TRUE(world.users.saveTeam(id, "4|2|3"));
  // Even a valid team is refused for an id that has no user.
  EXPECT_FALSE(world.users.saveTeam(id + 1, "1|2|3"));
}

}  // namespace
