#pragma once
// A mission's status for the logged-in player, and the list filters that read it: completed
// when its bit is set, in progress when its level and required missions are reached,
// unavailable otherwise. Without a player nothing is completed or reached.
#include <QString>

#include <vector>

class Mission;
class Ranks;
class User;

enum class MissionStatus { Completed, InProgress, Unavailable };

bool levelRequirementMet(const Mission& mission, const User* player);
bool requiredMissionCompleted(const QString& id, const User* player);
bool requirementsMet(const Mission& mission, const User* player);
MissionStatus missionStatus(const Mission& mission, const User* player);

// Status item ids: 0 all, 1 completed, 2 in progress, 3 unavailable; any other keeps all.
std::vector<const Mission*> filterByStatus(const std::vector<const Mission*>& missions, int item, const User* player);
// Rank item ids: 0 all; 1 by rank in id order, 2 in descending id order (a mission taken once
// for every rank whose name matches its required rank); 3 and up the rank item id - 2.
std::vector<const Mission*> filterByRank(const std::vector<const Mission*>& missions, int item, const Ranks& ranks);
