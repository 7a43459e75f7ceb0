#pragma once
// Which characters the manual's list keeps: the search text (a name, or "mission:", "skill:"
// or "tag:" and the rest to look for, an empty rest finding nothing), the Locked box (only
// while someone is logged in) and the Era, Location, Rank, Team and Clan boxes, each of which
// keeps the characters carrying its chosen tag. A box id of 0 or less narrows nothing.
#include <QString>

class Character;
class Tags;
class User;

struct ManualFilterChoice {
  enum Locked { kAll = 0, kUnlockedOnly = 1, kLockedOnly = 2 };
  qint64 era = 0;
  qint64 location = 0;
  qint64 rank = 0;
  qint64 team = 0;
  qint64 clan = 0;
  qint64 locked = kAll;
  QString search;
};

bool passesManualSearch(const Character& character, const QString& search, const Tags& tags);
bool passesManualFilter(const Character& character, const ManualFilterChoice& choice, const Tags& tags,
                        const User* user);
