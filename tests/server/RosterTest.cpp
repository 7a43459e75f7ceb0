/*
 * Compares the roster's public ids with the missions of the built pack: a character is either
 * public or the reward of some mission, never both and never neither.
 */
#include "server/core/catalog/Roster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "server/core/catalog/CatalogLoader.h"
#include "wire/CompactJson.h"

namespace {

// The reward_type for which reward_id is taken as a character id.
constexpr long long kCharacterReward = 0;

// Every player starts with the characters no mission has to unlock.
TEST(Roster, NewPlayersHaveEveryCharacterNoMissionUnlocks) {
  const std::filesystem::path pack = TRIAD_CONTENT_DIR;
  if (!std::filesystem::exists(pack / "forge.stamp")) GTEST_SKIP() << "the content pack is not built: " << pack;
  const server::catalog::Catalog catalog = server::catalog::loadCatalog(pack);
  const server::catalog::Roster roster = server::catalog::rosterOf(catalog);

  // A set, because several missions may give the same character.
  std::set<long long> unlockedByMissions;
  for (const auto& mission : catalog.records[static_cast<std::size_t>(wire::RecordKind::Mission)]) {
    const wire::Json record = wire::parse(mission.text);
    for (const auto& reward : record["rewards"]) {
      if (reward["reward_type"] == kCharacterReward) unlockedByMissions.insert(reward["reward_id"].get<long long>());
    }
  }
  ASSERT_FALSE(unlockedByMissions.empty());
  ASSERT_FALSE(roster.publicIds.empty());
  for (long long id = 1; id <= roster.size; ++id) {
    const bool starting = std::count(roster.publicIds.begin(), roster.publicIds.end(), id) == 1;
    // Unequal bools mean exactly one of the two holds. An id listed twice in publicIds counts as
    // not starting, so it fails here unless a mission unlocks it.
    EXPECT_NE(starting, unlockedByMissions.count(id) == 1) << "character " << id;
  }
}

}  // namespace
