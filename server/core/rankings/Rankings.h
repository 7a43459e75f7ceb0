#pragma once
// The top lists of players and clans, each read in rank order from its own index: ties go to
// the lower id, so one table always gives one order.
#include "server/store/Store.h"
#include "wire/Json.h"

namespace server::rankings {

enum class Board { Ladder, ClanLadder, Streak, HighestLevel, HighestStreak };

// The lengths of the right panel's lists and of the top-hundred lists.
inline constexpr int kTopTen = 10;
inline constexpr int kTopHundred = 100;

class Rankings {
 public:
  explicit Rankings(store::Store& store) : store_(store) {}

  // Places 1 to at most `places` of the board: [{"name", key: n}, ...], the key "xp",
  // "streak", "highest_level" or "highest_streak".
  wire::Json top(Board board, int places);

 private:
  store::Store& store_;
};

}  // namespace server::rankings
