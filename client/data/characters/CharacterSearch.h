#pragma once
// The search text of the characters page: a name, a field code after ":", or a prefix
// "mission:", "skill:" or "tag:" with the rest to look for.
#include <QString>

class Character;
class Tags;

namespace CharacterSearch {

// A ":" search: whether the character's bit (id - 1) is "1" in the expanded code.
bool passesFieldCode(const Character& character, const QString& bits);
// Any other search: the name, else the rest after "mission:", "skill:" or "tag:".
bool passesText(const Character& character, const QString& search, const Tags& tags);
// Whether the search is a field code, and its code: the part between the first ":" and the
// next one (or the end).
inline bool isFieldCode(const QString& search) { return search.startsWith(QLatin1Char(':')); }
QString fieldCodeOf(const QString& search);

}  // namespace CharacterSearch
