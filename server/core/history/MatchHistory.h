#pragma once
// The finished matches a profile lists: a player's last ladder, quick and private matches,
// read from the rows written at each match's end.
#include "server/store/Store.h"
#include "wire/Json.h"

namespace server::history {

// The most rows one list answers.
inline constexpr int kRowsPerList = 10;

class MatchHistory {
 public:
  explicit MatchHistory(store::Store& store);

  // Three lists (0 ladder, 1 quick, 2 private) of the player's matches, newest first, at most
  // kRowsPerList each: {"1i": first player's id, "1", "2": both names, "w": the winner's id,
  // "t1", "t2": both teams as ids, "s": when it ended}. [[],[],[]] for an unknown player.
  wire::Json lastMatches(long long userId);

 private:
  wire::Json list(long long userId, int matchType);

  store::Store& store_;
};

}  // namespace server::history
