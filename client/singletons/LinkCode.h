#pragma once
// What a link of the catalog markup opens, read from its code (the text between "[url=" and
// "]"): a character "c" + id, a skill "s" + id, a tag selection "t" + ids joined by "|", a
// concept "k" + number, an overview page "y1" or "y2", a class "l" + id, or a mission by its
// id alone. Every screen that shows catalog text routes its links through this one reading.
#include <QList>
#include <QString>

namespace LinkCode {

enum class Kind { Character, Skill, Tags, Concept, Overview, Class, Mission, Other };

struct Link {
  Kind kind = Kind::Other;
  qint64 id = 0;         // the character, skill, concept, page, class or mission number
  QList<qint64> tags;    // a tag selection's ids, empty parts and non-numbers left out
  bool operator==(const Link&) const = default;
};

Link read(const QString& code);

}  // namespace LinkCode
