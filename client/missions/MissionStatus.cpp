/*
 * Derives a mission's status from the player's data on every call and filters mission lists by
 * status or rank. Nothing is cached, so a changed player shows at the next call. The filters
 * return new lists of the same borrowed pointers and leave their input as it was.
 */
#include "missions/MissionStatus.h"

#include <algorithm>

#include "data/missions/Mission.h"
#include "data/ranks/Ranks.h"
#include "data/users/User.h"

namespace {

enum StatusItem { kAllStatuses, kCompletedItem, kInProgressItem, kUnavailableItem };
// Items from 3 on stand for one rank each: rank id + 2.
enum RankItem { kAllRanks, kRanksAscending, kRanksDescending };

bool completed(const Mission& mission, const User* player) {
  return player != nullptr && player->isMissionComplete(mission.getID());
}

}  // namespace

bool levelRequirementMet(const Mission& mission, const User* player) {
  return player != nullptr && player->getLevel() >= mission.getRequiredLevel();
}

// An id that is not a whole number counts as not completed, so a mission that requires it cannot
// be in progress.
bool requiredMissionCompleted(const QString& id, const User* player) {
  bool isNumber = false;
  const qint64 mission = id.toLongLong(&isNumber);
  return isNumber && player != nullptr && player->isMissionComplete(mission);
}

// With no required missions all_of is true, and the level alone decides.
bool requirementsMet(const Mission& mission, const User* player) {
  const QStringList required = mission.getRequiredMissions();
  return levelRequirementMet(mission, player) &&
         std::all_of(required.begin(), required.end(),
                     [player](const QString& id) { return requiredMissionCompleted(id, player); });
}

MissionStatus missionStatus(const Mission& mission, const User* player) {
  // Checked before the requirements, so a completed mission stays completed even when the player
  // does not meet its level.
  if (completed(mission, player)) return MissionStatus::Completed;
  return requirementsMet(mission, player) ? MissionStatus::InProgress : MissionStatus::Unavailable;
}

std::vector<const Mission*> filterByStatus(const std::vector<const Mission*>& missions, int item,
                                           const User* player) {
  MissionStatus kept;
  switch (item) {
    case kCompletedItem: kept = MissionStatus::Completed; break;
    case kInProgressItem: kept = MissionStatus::InProgress; break;
    case kUnavailableItem: kept = MissionStatus::Unavailable; break;
    // Returns before kept is read, which has no value on this path.
    default: return missions;
  }
  std::vector<const Mission*> left;
  std::copy_if(missions.begin(), missions.end(), std::back_inserter(left),
               [&](const Mission* mission) { return missionStatus(*mission, player) == kept; });
  return left;
}

// Item 5 keeps the missions of rank id 3. An id that names no rank leaves order empty and gives an
// empty list. Items 1 and 2 also drop missions whose required rank matches no rank's name, while
// item 0 keeps them.
std::vector<const Mission*> filterByRank(const std::vector<const Mission*>& missions, int item, const Ranks& ranks) {
  if (item == kAllRanks) return missions;
  std::vector<const Rank*> order;
  if (item == kRanksAscending || item == kRanksDescending) {
    for (const auto& [id, rank] : ranks._ranks()) order.push_back(rank.get());
    if (item == kRanksDescending) std::reverse(order.begin(), order.end());
  } else if (const Rank* rank = ranks.getRank(item - 2)) {
    order.push_back(rank);
  }
  std::vector<const Mission*> left;
  for (const Rank* rank : order) {
    const QString name = rank->getName();
    for (const Mission* mission : missions) {
      if (mission->getRequiredRank() == name) left.push_back(mission);
    }
  }
  return left;
}
