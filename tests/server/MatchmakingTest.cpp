/*
 * Drives the matchmaking core directly, without any route, over a store and a clock that the tests
 * control. Tests enter players, move world.now by hand, poll with update and compare the returned
 * status. The call that makes a match answers CreatingMatch, while the other player learns of it
 * as InBattle on the next poll. Test setup and row counts use world.store, but matchmaking works
 * through world.tripwire, so one of its statements can be made to fail without disturbing the
 * test's own reads. Entry order, the level band and the dropping of unpolled searches all depend
 * on world.now.
 */
#include "server/core/matchmaking/Matchmaking.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MatchmakingWorld.h"
#include "wire/CompactJson.h"

namespace {

using server::matchmaking::MatchKind;
using server::matchmaking::SearchStatus;
using wire::Json;

// Experience at which levels begin: 17 L² + 130 L.
constexpr long long kLevel3 = 543;
// The formula at L = 4: 17 * 16 + 130 * 4 = 272 + 520 = 792. A player given exactly this value has
// just reached the level.
constexpr long long kLevel4 = 792;
constexpr long long kLevel5 = 1075;
constexpr long long kLevel6 = 1392;
constexpr long long kLevel8 = 2128;
constexpr long long kLevel10 = 3000;

// googletest builds a new fixture for each test, so an armed tripwire in one test does not reach
// the next.
class Matchmaking : public ::testing::Test {
 protected:
  // The searches and matches as stored, for tests that a refusal changed nothing.
  std::string queuesAndMatches() {
    // Searches are written out column by column, so a changed kind or time shows as well as a
    // missing row; matches are only counted. The sort by player keeps two readings of the same
    // rows equal as text.
    std::string text;
    for (const auto& row : world.store.query("SELECT * FROM match_searches ORDER BY id_user")) {
      for (std::size_t i = 0; i < row.columns.size(); ++i) text += row.text(i) + ",";
      text += ";";
    }
    return text + "matches:" + std::to_string(world.count("matches")) + ",players:" +
           std::to_string(world.count("match_players"));
  }
  // Both poll every 5 s until one of them is paired; the seconds waited, or -1 after 10 minutes.
  long long secondsUntilPaired(long long a, long long b, MatchKind kind) {
    const long long start = world.now;
    // Polls fall at 0, 5, 10 and so on up to 600 seconds, so the result is a multiple of 5. Any
    // answer but Searching ends the wait, a refusal included, so a caller has to check afterwards
    // that there is a match. The 5 second step also keeps both searches from expiring.
    while (world.now - start <= 600) {
      if (world.matchmaking.update(a, kind) != SearchStatus::Searching) return world.now - start;
      if (world.matchmaking.update(b, kind) != SearchStatus::Searching) return world.now - start;
      world.now += 5;
    }
    return -1;
  }

  MatchmakingWorld world;
};

// Each case starts with a playable team and empty queues, spoils one thing in prepare, and then
// Mira's entry must be refused. Character 4 is in the test loadouts but is not one that every
// player has, while 9 is not in the loadouts at all.
TEST_F(Matchmaking, EntriesAreRefusedAndLeaveNothingStored) {
  const long long mira = world.player("Mira");
  const long long oren = world.player("Oren");
  const struct {
    const char* what;
    std::function<void()> prepare;
    MatchKind kind;
    std::optional<long long> opponent;
  } cases[] = {
      {"an empty slot", [&] { world.storeTeam(mira, "1|2|0"); }, MatchKind::Quick, {}},
      {"no team at all", [&] { world.storeTeam(mira, "0|0|0"); }, MatchKind::Ladder, {}},
      {"a repeated character", [&] { world.storeTeam(mira, "1|1|2"); }, MatchKind::Quick, {}},
      {"a locked character", [&] { world.storeTeam(mira, "1|2|4"); }, MatchKind::Ladder, {}},
      {"an unknown character", [&] { world.storeTeam(mira, "1|2|9"); }, MatchKind::Quick, {}},
      {"a team text that is no team", [&] { world.storeTeam(mira, "1|2|3|"); }, MatchKind::Private, oren},
      {"private against oneself", [] {}, MatchKind::Private, mira},
      {"private against nobody", [] {}, MatchKind::Private, 9999},
      {"private without an opponent", [] {}, MatchKind::Private, {}},
      {"already searching", [&] { world.matchmaking.enter(mira, MatchKind::Private, oren); }, MatchKind::Quick, {}},
      {"already searching that kind", [&] { world.matchmaking.enter(mira, MatchKind::Quick); }, MatchKind::Quick, {}},
      {"playing",
       [&] {
         // Oren's entry pairs with Mira at once, which ends her search. The refusal that follows
         // therefore comes from her match, not from a search still in the queue.
         world.matchmaking.enter(mira, MatchKind::Quick);
         world.matchmaking.enter(oren, MatchKind::Quick);
       },
       MatchKind::Ladder, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A search or match left by the case before would refuse the entry by itself and hide whether
    // this case's own reason works.
    world.store.query("DELETE FROM match_players");
    world.store.query("DELETE FROM matches");
    world.store.query("DELETE FROM match_searches");
    world.storeTeam(mira, "1|2|3");
    c.prepare();
    // Taken after prepare, because some cases store a search or a match of their own, and the
    // refusal must leave those as they are too.
    const std::string before = queuesAndMatches();
    EXPECT_EQ(world.matchmaking.enter(mira, c.kind, c.opponent), SearchStatus::Refused);
    EXPECT_EQ(queuesAndMatches(), before);
  }
}

TEST_F(Matchmaking, QuickPairsTheTwoLongestWaiting) {
  const long long ana = world.player("Ana");
  const long long ben = world.player("Ben");
  const long long cyd = world.player("Cyd");
  const long long dov = world.player("Dov");
  world.setXp(ben, kLevel10);  // quick ignores levels
  EXPECT_EQ(world.matchmaking.enter(ana, MatchKind::Quick), SearchStatus::Searching);
  world.now += 3;
  EXPECT_EQ(world.matchmaking.enter(ben, MatchKind::Quick), SearchStatus::CreatingMatch);
  EXPECT_EQ(world.matchmaking.update(ana, MatchKind::Quick), SearchStatus::InBattle);
  EXPECT_EQ(world.matchmaking.enter(cyd, MatchKind::Quick), SearchStatus::Searching);
  const Json state = *world.matchmaking.matchState(ana);
  EXPECT_EQ(state["users_state"][0]["id_user"], ana) << "the longer waiting acts first";
  EXPECT_EQ(state["users_state"][1]["id_user"], ben);

  // A poll of anyone in the queue pairs the two that wait longest, here with a third behind.
  const long long eli = world.player("Eli");
  // Written straight into the table, because an entry would pair Eli with Cyd at once and a queue
  // of three could never form. Type 1 is quick, and waits of 20 and 10 seconds are still below the
  // 30 after which an unpolled search is dropped.
  world.store.query("INSERT INTO match_searches (id_user, match_type, user_level, entered_at, polled_at) "
                    "VALUES (?1, 1, 1, ?2, ?2), (?3, 1, 1, ?4, ?4)",
                    {eli, world.now - 20, dov, world.now - 10});
  // Cyd entered at the present second, so Eli and Dov have waited longest. Dov's poll makes the
  // match, yet Eli gets the first side, as the order follows the waiting time and not the caller.
  EXPECT_EQ(world.matchmaking.update(dov, MatchKind::Quick), SearchStatus::CreatingMatch);
  const Json second = *world.matchmaking.matchState(dov);
  EXPECT_EQ(second["users_state"][0]["id_user"], eli);
  EXPECT_EQ(world.matchmaking.searching(cyd), MatchKind::Quick);
}

// The allowed gap starts at 2 levels and grows by 1 for every 10 seconds waited. Levels 1 and 6
// are 5 apart and need 3 widenings, so 30 seconds; levels 1 and 10 are 9 apart and need 7, so 70.
// Both players enter at the same second, so their bands grow together.
TEST_F(Matchmaking, LadderWidensTheLevelBandWithWaiting) {
  const struct {
    long long xpA, xpB;
    long long seconds;  // until paired
  } cases[] = {
      {0, 0, 0},             // levels 1 and 1
      {0, kLevel3, 0},       // 2 apart: within the first band
      {0, kLevel4, 10},      // 3 apart: one widening
      {kLevel5, kLevel8, 10},
      {0, kLevel6, 30},      // 5 apart
      {0, kLevel10, 70},     // 9 apart
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.xpA) + " against " + std::to_string(c.xpB));
    // The clock is part of the names, so the jump of 1000 seconds that ends each case also gives
    // the next pair names of their own.
    const long long a = world.player("A" + std::to_string(world.now));
    const long long b = world.player("B" + std::to_string(world.now));
    world.setXp(a, c.xpA);
    world.setXp(b, c.xpB);
    const SearchStatus first = world.matchmaking.enter(a, MatchKind::Ladder);
    const SearchStatus second = world.matchmaking.enter(b, MatchKind::Ladder);
    EXPECT_EQ(first, SearchStatus::Searching);
    if (c.seconds == 0) {
      EXPECT_EQ(second, SearchStatus::CreatingMatch);
    } else {
      EXPECT_EQ(second, SearchStatus::Searching);
      EXPECT_EQ(secondsUntilPaired(a, b, MatchKind::Ladder), c.seconds);
    }
    // Shows that the wait ended in a match, since secondsUntilPaired would stop at a refusal as
    // well.
    EXPECT_EQ(world.matchmaking.update(a, MatchKind::Ladder), SearchStatus::InBattle);
    world.now += 1000;
  }
}

// The levels are 1, 5, 6 and 10. The first half checks who is chosen, the second that a pair needs
// the bands of both players and not just the wider one.
TEST_F(Matchmaking, LadderTakesTheClosestLevelAndEachSidesBand) {
  const long long low = world.player("Low");
  const long long mid = world.player("Mid");
  const long long near = world.player("Near");
  const long long high = world.player("High");
  world.setXp(mid, kLevel5);
  world.setXp(near, kLevel6);
  world.setXp(high, kLevel10);
  world.matchmaking.enter(low, MatchKind::Ladder);
  world.matchmaking.enter(mid, MatchKind::Ladder);  // 4 apart from low: not yet
  world.now += 5;
  // Near is 1 level from Mid but 5 from Low, whose band is still 2 after 5 seconds, so Mid is the
  // partner although Low is in the queue too.
  EXPECT_EQ(world.matchmaking.enter(near, MatchKind::Ladder), SearchStatus::CreatingMatch);
  EXPECT_EQ(world.matchmaking.update(mid, MatchKind::Ladder), SearchStatus::InBattle);

  // Low has waited long enough for anyone, but a newcomer's own band still holds.
  for (int poll = 0; poll < 20; ++poll) {
    world.now += 5;
    EXPECT_EQ(world.matchmaking.update(low, MatchKind::Ladder), SearchStatus::Searching);
  }
  // Low has waited 105 seconds, which gives a band of 2 + 10 = 12 and covers the 9 levels to High.
  // High has waited 0 seconds and accepts only 2, so there is no match.
  EXPECT_EQ(world.matchmaking.enter(high, MatchKind::Ladder), SearchStatus::Searching);
}

TEST_F(Matchmaking, PrivateSearchesPairWhenEachNamesTheOther) {
  const long long ana = world.player("Ana");
  const long long ben = world.player("Ben");
  const long long cyd = world.player("Cyd");
  EXPECT_EQ(world.matchmaking.enter(ana, MatchKind::Private, ben), SearchStatus::Searching);
  EXPECT_EQ(world.matchmaking.enter(ben, MatchKind::Private, cyd), SearchStatus::Searching);
  EXPECT_EQ(world.matchmaking.enter(cyd, MatchKind::Quick), SearchStatus::Searching);
  // Ana names Ben, but Ben names Cyd, and Cyd's search is a quick one. Neither a one-sided choice
  // nor a search of another kind makes a private pair.
  EXPECT_EQ(world.matchmaking.update(ana, MatchKind::Private), SearchStatus::Searching);
  // A player holds one search at a time, so the private entry below would be refused while the
  // quick search stands.
  world.matchmaking.exit(cyd, MatchKind::Quick);
  EXPECT_EQ(world.matchmaking.enter(cyd, MatchKind::Private, ben), SearchStatus::CreatingMatch);
  EXPECT_EQ(world.matchmaking.update(ben, MatchKind::Private), SearchStatus::InBattle);
  EXPECT_EQ(world.matchmaking.searching(ana), MatchKind::Private);
  // The stored number for private; quick is 1 and the ladder 0.
  EXPECT_EQ((*world.matchmaking.matchState(cyd))["match_type"], 2);
}

TEST_F(Matchmaking, ASearchNotPolledFor30SecondsIsDropped) {
  const long long ana = world.player("Ana");
  const long long ben = world.player("Ben");
  world.matchmaking.enter(ana, MatchKind::Private, ben);
  for (int poll = 0; poll < 12; ++poll) {  // a minute of polls every 5 s keeps it
    world.now += 5;
    EXPECT_EQ(world.matchmaking.update(ana, MatchKind::Private), SearchStatus::Searching);
  }
  world.now += 29;
  // Asking does not count as a poll. If it renewed the search, the single second added next would
  // not end it.
  EXPECT_EQ(world.matchmaking.searching(ana), MatchKind::Private);
  world.now += 1;
  // The search ends when the time since the last poll reaches 30 seconds, not after it: 29 + 1 is
  // already too long.
  EXPECT_EQ(world.matchmaking.searching(ana), std::nullopt);
  EXPECT_EQ(world.matchmaking.update(ana, MatchKind::Private), SearchStatus::Refused);
  // Ben's entry finds nobody waiting for him.
  EXPECT_EQ(world.matchmaking.enter(ben, MatchKind::Private, ana), SearchStatus::Searching);
  // The one row is Ben's, so Ana's expired search has been deleted from the table and not merely
  // passed over.
  EXPECT_EQ(world.count("match_searches"), 1);
}

TEST_F(Matchmaking, ExitEndsOnlyTheSearchOfThatKind) {
  const long long ana = world.player("Ana");
  world.matchmaking.enter(ana, MatchKind::Ladder);
  // A late exit from one queue must not end a search the player has since begun in another, so the
  // kind has to match and the answer tells whether anything ended.
  EXPECT_FALSE(world.matchmaking.exit(ana, MatchKind::Quick));
  EXPECT_EQ(world.matchmaking.searching(ana), MatchKind::Ladder);
  EXPECT_TRUE(world.matchmaking.exit(ana, MatchKind::Ladder));
  EXPECT_EQ(world.matchmaking.searching(ana), std::nullopt);
  EXPECT_EQ(world.matchmaking.update(ana, MatchKind::Ladder), SearchStatus::Refused);
}

TEST_F(Matchmaking, AMatchIsMadeInOneTransaction) {
  const long long ana = world.player("Ana");
  const long long ben = world.player("Ben");
  world.matchmaking.enter(ana, MatchKind::Quick);
  // Only Ana's search is stored here. Every failed entry must return to this text, so Ben's own
  // search may not stay behind either.
  const std::string waiting = queuesAndMatches();
  for (const char* step : {"DELETE FROM match_searches WHERE id_user IN", "INSERT INTO matches",
                           "INSERT INTO match_players", "UPDATE matches SET state"}) {
    SCOPED_TRACE(step);
    // The store throws before running a statement that contains this text. Each of the four steps
    // breaks off the pairing at a different statement, and the rollback has to undo whatever ran
    // before it.
    world.tripwire.fragment = step;
    EXPECT_THROW(world.matchmaking.enter(ben, MatchKind::Quick), server::store::StoreError);
    EXPECT_EQ(queuesAndMatches(), waiting);
  }
  // An empty fragment disarms the tripwire. The same entry then succeeds, so the failures left
  // nothing behind that would block Ben.
  world.tripwire.fragment.clear();
  EXPECT_EQ(world.matchmaking.enter(ben, MatchKind::Quick), SearchStatus::CreatingMatch);
  EXPECT_EQ(world.count("matches"), 1);
  EXPECT_EQ(world.count("match_players"), 2);
  EXPECT_EQ(world.count("match_searches"), 0);
}

TEST_F(Matchmaking, BothPlayersGetTheSameFirstStateWithTheTeamsAsStored) {
  const long long ana = world.player("Ana", "3|1|2");
  const long long ben = world.player("Ben", "2|3|1");
  world.matchmaking.enter(ana, MatchKind::Ladder);
  world.now += 4;
  const long long created = world.now;
  world.matchmaking.enter(ben, MatchKind::Ladder);
  world.storeTeam(ana, "1|2|3");  // a later change does not reach the match
  world.now += 7;

  const std::optional<Json> anas = world.matchmaking.matchState(ana);
  const std::optional<Json> bens = world.matchmaking.matchState(ben);
  ASSERT_TRUE(anas && bens);
  EXPECT_EQ(wire::compact(*anas), wire::compact(*bens));
  const Json& state = *anas;
  EXPECT_EQ(state["turn"], 0);
  EXPECT_EQ(state["turnStartTime"], created);
  // The turn's start keeps the second of the pairing, while the server time is that of the
  // request, 7 seconds later here.
  EXPECT_EQ(state["matchServerTime"], world.now);
  EXPECT_TRUE(state["chat"].is_null());
  EXPECT_EQ(state["match_type"], 0);
  EXPECT_EQ(state["id_match"],
            world.store.query("SELECT id_match FROM match_players WHERE id_user = ?1", {ana}).front().integer(0));
  ASSERT_EQ(state["users_state"].size(), 2u);
  const std::vector<std::vector<long long>> teams{{3, 1, 2}, {2, 3, 1}};
  for (std::size_t side = 0; side < 2; ++side) {
    const Json& player = state["users_state"][side];
    // Ana entered 4 seconds before Ben, so she holds the first side.
    EXPECT_EQ(player["id_user"], side == 0 ? ana : ben);
    EXPECT_EQ(player["chakra_pool"].size(), 4u);
    ASSERT_EQ(player["team"].size(), 3u);
    for (std::size_t slot = 0; slot < 3; ++slot) {
      const Json& member = player["team"][slot];
      const long long character = teams[side][slot];
      EXPECT_EQ(member["id_character"], character);
      EXPECT_EQ(member["health"], 100);
      EXPECT_EQ(member["effects"], Json::array());
      ASSERT_EQ(member["skills"].size(), 4u);
      for (std::size_t k = 0; k < 4; ++k) {
        // The test loadouts number the skills 1 to 16, four to a character. Ana's first slot holds
        // character 3, so it must show skills 9 to 12; a mixed up slot or side shows in the id.
        const auto& sheet = world.loadouts.skillsOf[character][k];
        const Json& skill = member["skills"][k];
        EXPECT_EQ(skill["id_skill"], sheet.id);
        EXPECT_EQ(skill["chakra"], Json(sheet.chakra));
        EXPECT_EQ(skill["classes"], Json(sheet.classes));
        // The sheets have cooldowns from 0 to 3, yet every skill starts ready.
        EXPECT_EQ(skill["current_cooldown"], 0);
        EXPECT_EQ(skill["cooldown"], sheet.cooldown);
        EXPECT_EQ(skill["targetType"], sheet.targetType);
        EXPECT_EQ(skill["targetMultiple"], sheet.targetMultiple);
        EXPECT_EQ(skill["canUse"], sheet.canUse);
      }
    }
  }
  EXPECT_EQ(world.matchmaking.searching(ana), std::nullopt);
  EXPECT_EQ(world.matchmaking.matchState(world.player("Cyd")), std::nullopt);
}

// The team is checked again when a match is about to be made, not just on entry. Ana entered with
// a playable team and spoiled it while waiting, so her search is dropped, and Ben, whose team is
// in order, goes on waiting.
TEST_F(Matchmaking, ATeamThatStoppedBeingPlayableDropsItsSearch) {
  const long long ana = world.player("Ana");
  const long long ben = world.player("Ben");
  world.matchmaking.enter(ana, MatchKind::Quick);
  world.storeTeam(ana, "1|0|0");
  EXPECT_EQ(world.matchmaking.enter(ben, MatchKind::Quick), SearchStatus::Searching);
  EXPECT_EQ(world.matchmaking.searching(ana), std::nullopt);
  EXPECT_EQ(world.count("matches"), 0);
}

}  // namespace
