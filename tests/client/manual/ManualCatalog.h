#pragma once
// A small catalog for the manual and the info boxes: tags of every box type (and "Alive",
// "Unknown"), four characters (two of equal position), skills with classes, costs, cooldowns
// and one alternate form, the thirteen classes, ranks 1 to 10, a mission that
// unlocks a character, and manual items 1 to 32 (items 26 to 32 the concepts k1 to k7).
// A player can be logged in from data at hand.
#include <QString>
#include <QStringList>

#include "TestServices.h"

namespace ManualCatalog {

// Tag ids.
enum Tag : qint64 {
  kAshAge = 1, kHarbor = 2, kCaptain = 3, kTidewatch = 4, kHouseBrine = 5, kMoonmarked = 6,
  kAlive = 7, kUnknown = 8, kStonePass = 9, kExile = 10
};
// Character ids: Ember Vale 1, Moss Warden 2, Tag:Keeper 3, Quiet Reed 4.
enum CharacterId : qint64 { kEmber = 1, kMoss = 2, kKeeper = 3, kReed = 4 };
// Skill ids: Fireball 1 (Ember, alternate form 5), Thorn Lash 2 (Moss), Quiet Step 3 (Keeper),
// Reed Song 4 (Reed), Fireball Unbound 5 (the alternate of 1).
enum SkillId : qint64 { kFireball = 1, kThornLash = 2, kQuietStep = 3, kReedSong = 4, kUnbound = 5 };
constexpr qint64 kMission = 1;
// Records are numbered from 1 without gaps: the missing ones lie past the end.
constexpr qint64 kMissingRank = 11;
constexpr int kManualItems = 32;

// The names in position order, ties by id.
const QStringList& rosterInOrder();

void load(GlobalServices& services);
// Logs in a player from data at hand: unlocked characters and completed missions by id.
void logIn(GlobalServices& services, const std::vector<long long>& unlocked,
           const std::vector<long long>& completedMissions);
QString manualText(qint64 item);

}  // namespace ManualCatalog
