/*
 * Decides whether one character passes the search text. A caller tells the two kinds apart with
 * isFieldCode: a field code goes through fieldCodeOf and, once expanded to bits, to
 * passesFieldCode, while other text goes to passesText. Text matching ignores case and accepts any
 * part of a name.
 */
#include "data/characters/CharacterSearch.h"

#include <QStringList>

#include "data/characters/Character.h"
#include "data/missions/Mission.h"
#include "data/skills/Skill.h"
#include "data/tags/Tags.h"

namespace CharacterSearch {

namespace {

const QString kMissionPrefix = QStringLiteral("mission:");
const QString kSkillPrefix = QStringLiteral("skill:");
const QString kTagPrefix = QStringLiteral("tag:");

// The lower-cased text after the first prefix, up to any further one.
QString restAfter(const QString& lower, const QString& prefix) { return lower.split(prefix).value(1); }

bool missionMatches(const Character& character, const QString& rest) {
  const Mission* mission = character.unlockMission;
  // An empty rest is contained in every name, so "mission:" alone finds all characters that have
  // an unlock mission.
  return mission != nullptr && mission->getName().toLower().contains(rest);
}

bool skillMatches(const Character& character, const QString& rest) {
  for (const QPointer<Skill>& skill : character.baseSkills) {
    // A skill that has been destroyed leaves a null QPointer in the list, which is passed over.
    if (skill && skill->getName().toLower().contains(rest)) return true;
  }
  return false;
}

bool tagMatches(const Character& character, const QString& rest, const Tags& tags) {
  const QStringList ids = character.getTags().split(QLatin1Char('|'), Qt::SkipEmptyParts);
  bool whole = false;
  // A rest that is a whole number is matched against tag ids only, and exactly: "tag:12" finds id
  // 12 but neither id 112 nor a tag with 12 in its name.
  const qint64 wanted = rest.toLongLong(&whole);
  for (const QString& id : ids) {
    if (whole) {
      bool isNumber = false;
      // toLongLong gives 0 for text that is no number, so without isNumber "tag:0" would match
      // such an id.
      if (id.toLongLong(&isNumber) == wanted && isNumber) return true;
      continue;
    }
    const Tag* tag = tags.getTag(id.toStdString());
    if (tag != nullptr && tag->getName().toLower().contains(rest)) return true;
  }
  return false;
}

}  // namespace

// For ":ab:cd", mid drops the first colon and section keeps what stands before the next, giving
// "ab".
QString fieldCodeOf(const QString& search) { return search.mid(1).section(QLatin1Char(':'), 0, 0); }

bool passesFieldCode(const Character& character, const QString& bits) {
  // Ids count from 1 and bits from 0, so id 3 reads bits[2]. An id outside the code's length
  // fails.
  const qint64 index = character.getID() - 1;
  return index >= 0 && index < bits.size() && bits[index] == QLatin1Char('1');
}

bool passesText(const Character& character, const QString& search, const Tags& tags) {
  const QString lower = search.toLower();
  // The name is tried with the whole search text first, so a name that itself contains "skill:" is
  // still found.
  if (character.getName().toLower().contains(lower)) return true;
  // restAfter takes the piece after the first prefix: "mission:a mission:b" looks for "a ", with
  // its trailing space.
  if (lower.startsWith(kMissionPrefix)) return missionMatches(character, restAfter(lower, kMissionPrefix));
  if (lower.startsWith(kSkillPrefix)) return skillMatches(character, restAfter(lower, kSkillPrefix));
  if (lower.startsWith(kTagPrefix)) return tagMatches(character, restAfter(lower, kTagPrefix), tags);
  return false;
}

}  // namespace CharacterSearch
