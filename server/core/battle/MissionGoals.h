#pragma once
// What the mission goals count ("counts" of each goal in the pack) and the progress a match
// brings them, for the players whose missions are in progress.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/core/battle/Match.h"
#include "server/core/catalog/Catalog.h"
#include "server/store/Store.h"

namespace server::battle {

struct GoalRule {
  long long id = 0;
  long long amount = 0;
  std::string event;  // "win", "win_streak", "flawless_win", "use", "hit", "heal"
  std::optional<long long> character, tag, skill;
  bool ladderOnly = false;
};

struct MissionRule {
  long long id = 0;
  long long requiredLevel = 1;
  std::vector<long long> requiredMissions;
  std::vector<GoalRule> goals;
};

class MissionBook {
 public:
  MissionBook() = default;
  explicit MissionBook(const catalog::Catalog& catalog);
  // missions: the pack's mission records; tags: each character's tag ids.
  MissionBook(const wire::Json& missions, std::map<long long, std::vector<long long>> tags);

  // Adds what the ended match brings to the goals of side's player (ladder and quick only).
  void recordProgress(store::Store& store, const Match& match, int side) const;

 private:
  long long progressOf(const GoalRule& goal, const Match& match, int side, bool won) const;

  std::vector<MissionRule> missions_;
  std::map<long long, std::vector<long long>> tags_;
};

}  // namespace server::battle
