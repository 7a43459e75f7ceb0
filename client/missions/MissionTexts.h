#pragma once
// The markup of the missions pages: tile and detail titles, requirement lines, the status
// line, goal lines and title rewards. Mission and title names are escaped; goal descriptions
// are catalog markup and keep their links.
#include <QString>

#include "missions/MissionStatus.h"
#include "wire/Json.h"

class Mission;
class Missions;
class Title;
class User;

namespace mission_texts {

QString tileTitle(const Mission& mission);
QString detailTitle(const Mission& mission);
QString rankRequirement(const Mission& mission, const User* player);
// Empty for a mission that requires none; a required id that names no mission is left out.
QString missionsRequirement(const Mission& mission, const User* player, const Missions& missions);
QString status(MissionStatus status);
QString goalLine(const wire::Json& goal, MissionStatus status, const User* player);
QString titleReward(const Title& title);

}  // namespace mission_texts
