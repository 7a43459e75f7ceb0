/*
 * Decides whether a character stays in the list by testing the search text first, then the lock
 * state, then each chosen tag; the first failed test rejects it.
 */
#include "window/manual/ManualFilter.h"

#include <QStringList>

#include "data/characters/Character.h"
#include "data/characters/CharacterSearch.h"
#include "data/users/User.h"

namespace {

const QStringList kPrefixes = {QStringLiteral("mission:"), QStringLiteral("skill:"), QStringLiteral("tag:")};

// "skill:" alone (or up to a second "skill:") looks for nothing.
bool emptyRest(const QString& lower) {
  for (const QString& prefix : kPrefixes) {
    // "skill:" splits into two empty parts, so value(1) is empty; "skill:fire" gives "fire" and
    // the search goes on.
    if (lower.startsWith(prefix)) return lower.split(prefix).value(1).isEmpty();
  }
  return false;
}

}  // namespace

bool passesManualSearch(const Character& character, const QString& search, const Tags& tags) {
  if (search.isEmpty()) return true;
  const QString lower = search.toLower();
  // The name is tried against the whole text before any prefix is considered.
  if (character.getName().toLower().contains(lower)) return true;
  if (emptyRest(lower)) return false;
  return CharacterSearch::passesText(character, search, tags);
}

bool passesManualFilter(const Character& character, const ManualFilterChoice& choice, const Tags& tags,
                        const User* user) {
  if (!passesManualSearch(character, choice.search, tags)) return false;
  if (choice.locked > 0 && user != nullptr) {
    const bool unlocked = user->isCharUnlocked(character.getID());
    if (choice.locked == ManualFilterChoice::kUnlockedOnly && !unlocked) return false;
    if (choice.locked == ManualFilterChoice::kLockedOnly && unlocked) return false;
  }
  // Chosen tags add up: a character must carry every one of them.
  for (const qint64 tag : {choice.location, choice.rank, choice.era, choice.team, choice.clan}) {
    if (tag > 0 && !character.hasTag(wire::Json(tag))) return false;
  }
  return true;
}
