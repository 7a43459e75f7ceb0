#pragma once
// What the mission goals count ("counts" of each goal in the pack) and the progress a match
// brings them, for the players whose missions are in progress; a mission whose goals are all
// reached is completed with its rewards.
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

struct Reward {
  long long type = 0;  // 0 a character to unlock, 1 a title
  long long id = 0;
};

struct MissionRule {
  long long id = 0;
  long long requiredLevel = 1;
  std::vector<long long> requiredMissions;
  std::vector<GoalRule> goals;
  std::vector<Reward> rewards;
};

class MissionBook {
 public:
  MissionBook() = default;
  explicit MissionBook(const catalog::Catalog& catalog);
  // missions: the pack's mission records; tags: each character's tag ids.
  MissionBook(const wire::Json& missions, std::map<long long, std::vector<long long>> tags);

  // Adds what the ended match brings to the goals of side's player (ladder and quick only),
  // and completes each mission whose goals it fills, unlocking its rewards. Runs inside the
  // transaction that ends the match; missions unlocked by it count from the next match on.
  void recordProgress(store::Store& store, const Match& match, int side) const;

 private:
  void complete(store::Store& store, PlayerId player, const MissionRule& mission) const;
  long long progressOf(const GoalRule& goal, const Match& match, int side, bool won) const;

  std::vector<MissionRule> missions_;
  std::map<long long, std::vector<long long>> tags_;
};

}  // namespace server::battle
