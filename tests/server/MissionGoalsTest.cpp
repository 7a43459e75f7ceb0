// Mission goals over a small book of missions of the test's own, on the server's real store:
// what a match adds, when a mission completes with its rewards, and which missions never move.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "MatchmakingServer.h"
#include "server/core/battle/MissionGoals.h"
#include "wire/Level.h"

namespace {

using server::battle::Match;
using server::battle::MissionBook;
using wire::Json;

// The same numbers that the matches table holds as match_type.
constexpr long long kQuick = 1, kPrivate = 2;

// With null for counts the member is left out altogether, which makes a goal that no match can
// move.
Json goal(long long id, long long amount, const Json& counts) {
  Json g{{"id_mission_goal", id}, {"amount", amount}};
  if (!counts.is_null()) g["counts"] = counts;
  return g;
}

// 1: two wins with character 1, rewards character 12 and title 3. 2: one win, needs mission 1.
// 3: one win, needs level 4. 4: a goal no match counts. 5: one quick win, no requirement.
Json book() {
  // Goals have ids of their own that run on through the book: mission 4 holds goals 4 and 5. The
  // progress helper takes a goal id, while completed takes a mission id. Reward type 0 gives a
  // character and type 1 a title.
  return Json::array({
      {{"id_mission", 1}, {"required_mission", ""}, {"required_level", 1},
       {"goals", {goal(1, 2, {{"event", "win"}, {"character", 1}})}},
       {"rewards", {{{"reward_type", 0}, {"reward_id", 12}}, {{"reward_type", 1}, {"reward_id", 3}}}}},
      {{"id_mission", 2}, {"required_mission", "1"}, {"required_level", 1},
       {"goals", {goal(2, 1, {{"event", "win"}})}}, {"rewards", {{{"reward_type", 1}, {"reward_id", 4}}}}},
      {{"id_mission", 3}, {"required_mission", ""}, {"required_level", 4},
       {"goals", {goal(3, 1, {{"event", "win"}})}}, {"rewards", nullptr}},
      {{"id_mission", 4}, {"required_mission", ""}, {"required_level", 1},
       {"goals", {goal(4, 1, {{"event", "win"}}), goal(5, 1, nullptr)}}, {"rewards", nullptr}},
  });
}

// Plays no real battle: the tests build finished matches by hand and pass them to the mission
// book, then read the player's rows back from the server's store.
class MissionGoals : public MatchmakingServer {
 protected:
  void SetUp() override {
    MatchmakingServer::SetUp();
    // A skip in the base SetUp only returns from that function, so this one still runs on. Without
    // the content pack there is no server, and registering a player would use a null pointer.
    if (!server) return;
    ana = server->registerPlayer("Ana").id;
    ben = server->registerPlayer("Ben").id;
  }

  // Ana (characters 1-3) beats Ben (4-6) in a match of the kind.
  Match won(long long kind) const {
    // The winner is given as a player id and not as a side index. Ana is always side 0, which
    // matters where a test records a single side.
    Match match;
    match.kind = kind;
    match.sides[0].player = ana;
    match.sides[1].player = ben;
    for (int i = 0; i < 3; ++i) {
      match.sides[0].team[i].character = 1 + i;
      match.sides[1].team[i].character = 4 + i;
    }
    match.winner = ana;
    return match;
  }
  // Both sides are recorded in one transaction, the loser's too, so that a test can check that Ben
  // gains nothing.
  void record(const MissionBook& missions, const Match& match) {
    server->store().transaction([&] {
      for (int side = 0; side < 2; ++side) missions.recordProgress(server->store(), match, side);
    });
  }
  // Expects a count query with the player as ?1 and the id as ?2; such a query returns one row
  // even when nothing matches.
  long long count(const std::string& sql, long long player, long long id) {
    return server->store().query(sql, {player, id}).at(0).integer(0);
  }
  long long progress(long long player, long long goalId) {
    const auto rows = server->store().query(
        "SELECT amount FROM user_mission_goals WHERE id_user = ?1 AND id_mission_goal = ?2", {player, goalId});
    // A goal that has never moved may have no row, and this reads as 0.
    return rows.empty() ? 0 : rows[0].integer(0);
  }
  bool completed(long long player, long long mission) {
    return count("SELECT count(*) FROM user_missions WHERE id_user = ?1 AND id_mission = ?2", player, mission) == 1;
  }
  bool ownsCharacter(long long player, long long character) {
    return count("SELECT count(*) FROM user_characters WHERE id_user = ?1 AND id_character = ?2", player,
                 character) == 1;
  }
  bool ownsTitle(long long player, long long title) {
    return count("SELECT count(*) FROM user_titles WHERE id_user = ?1 AND id_title = ?2", player, title) == 1;
  }

  long long ana = 0, ben = 0;
};

// Mission 1 needs two wins, so the goal goes 1 of 2 and then 2 of 2, and the second win brings the
// completion, the character and the title together. The third win completes mission 2, and the
// first goal stays at 2 instead of going to 3.
TEST_F(MissionGoals, TheMatchThatFillsTheLastGoalCompletesTheMissionWithItsRewards) {
  const MissionBook missions(book(), {});
  record(missions, won(kQuick));
  EXPECT_EQ(progress(ana, 1), 1);
  EXPECT_FALSE(completed(ana, 1));
  EXPECT_FALSE(ownsCharacter(ana, 12));

  record(missions, won(kQuick));
  EXPECT_EQ(progress(ana, 1), 2);
  EXPECT_TRUE(completed(ana, 1));
  EXPECT_TRUE(ownsCharacter(ana, 12));
  EXPECT_TRUE(ownsTitle(ana, 3));
  // Mission 2 was locked when that match began: it counts from the next match on.
  EXPECT_EQ(progress(ana, 2), 0);
  EXPECT_FALSE(completed(ana, 2));
  // The loser got nothing.
  EXPECT_EQ(progress(ben, 1), 0);
  EXPECT_FALSE(ownsTitle(ben, 3));

  record(missions, won(kQuick));
  EXPECT_TRUE(completed(ana, 2));
  EXPECT_TRUE(ownsTitle(ana, 4));
  // A completed mission stays as it was.
  EXPECT_EQ(progress(ana, 1), 2);
}

TEST_F(MissionGoals, AMissionWhoseRequirementsAreUnmetNeverProgresses) {
  const MissionBook missions(book(), {});
  for (int match = 0; match < 3; ++match) record(missions, won(kQuick));
  // Mission 3 asks for level 4; Ana is level 1.
  EXPECT_EQ(progress(ana, 3), 0);

  // Set to the very start of level 4, so the test also shows that the required level itself is
  // enough. The next win then fills the goal of 1.
  server->store().query("UPDATE users SET xp = ?1 WHERE id_user = ?2", {wire::levelStart(4), ana});
  record(missions, won(kQuick));
  EXPECT_TRUE(completed(ana, 3));
}

// Goal 4 needs one win and stays at 1 after three of them, so progress stops at the amount asked.
// Goal 5 has no counts, and a mission needs all its goals, so mission 4 stays open.
TEST_F(MissionGoals, AGoalThatNoMatchCountsKeepsItsMissionOpen) {
  const MissionBook missions(book(), {});
  for (int match = 0; match < 3; ++match) record(missions, won(kQuick));
  EXPECT_EQ(progress(ana, 4), 1);
  EXPECT_FALSE(completed(ana, 4));
}

TEST_F(MissionGoals, APrivateMatchCountsForNoMission) {
  const MissionBook missions(book(), {});
  // Two wins, because that many would complete mission 1 if private matches counted.
  for (int match = 0; match < 2; ++match) record(missions, won(kPrivate));
  EXPECT_EQ(progress(ana, 1), 0);
  EXPECT_FALSE(completed(ana, 1));
}

TEST_F(MissionGoals, ProgressAndRewardsLandOnlyWithTheTransactionThatEndsTheMatch) {
  const MissionBook missions(book(), {});
  record(missions, won(kQuick));
  const Match second = won(kQuick);
  // Calls recordProgress itself instead of using record, since the exception has to leave the same
  // transaction. This second win would bring goal 1 to 2 of 2 and give the rewards; after the
  // rollback only the 1 from the first match may remain.
  EXPECT_THROW(server->store().transaction([&] {
    missions.recordProgress(server->store(), second, 0);
    throw std::runtime_error("the match's end failed after the missions");
  }),
               std::runtime_error);
  EXPECT_EQ(progress(ana, 1), 1);
  EXPECT_FALSE(completed(ana, 1));
  EXPECT_FALSE(ownsCharacter(ana, 12));
}

}  // namespace
