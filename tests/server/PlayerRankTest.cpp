#include <gtest/gtest.h>

#include "server/core/users/PlayerRank.h"

// The player's rank must agree with the rank the client names for a mission's required level.
TEST(PlayerRank, FollowsTheRoundedLevelBandsUpToTheLastRank) {
  const struct {
    int level;
    int rank;
  } cases[] = {{1, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {13, 3}, {14, 4}, {48, 10}, {49, 11}, {53, 11}, {54, 11},
               {200, 11}, {0, 1}};
  for (const auto& c : cases) EXPECT_EQ(server::users::playerRank(c.level), c.rank) << "level " << c.level;
}
