#pragma once
// A player's rank follows from the level the way the client names a mission's required rank:
// round((level - 1) / 5) + 1 (levels 1-3 rank 1, 4-8 rank 2, ...), up to the catalog's 11 ranks.
#include <algorithm>
#include <cmath>

namespace server::users {

inline constexpr int kHighestRank = 11;

inline int playerRank(int level) {
  return std::clamp(static_cast<int>(std::lround((level - 1) / 5.0)) + 1, 1, kHighestRank);
}

}  // namespace server::users
