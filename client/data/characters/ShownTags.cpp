/*
 * Turns a character's joined tag ids into tag records worth showing, and those into one line of
 * text.
 */
#include "data/characters/ShownTags.h"

#include <QStringList>

#include "data/characters/Character.h"
#include "data/tags/Tag.h"
#include "data/tags/Tags.h"

QList<const Tag*> shownTags(const Character& character, const Tags& tags) {
  static const QStringList kUnlisted = {QString(), QStringLiteral("Alive"), QStringLiteral("Unknown")};
  QList<const Tag*> shown;
  for (const QString& id : character.getTags().split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    // Spaces around an id are dropped before the look-up, so "3 | 5" finds tags 3 and 5.
    const Tag* tag = tags.getTag(wire::Json(id.trimmed().toStdString()));
    if (tag != nullptr && !kUnlisted.contains(tag->getName())) shown << tag;
  }
  return shown;
}

QString shownTagsLine(const Character& character, const Tags& tags) {
  QStringList names;
  for (const Tag* tag : shownTags(character, tags)) names << tag->getName();
  // With no tag to show, the label stands alone.
  return QStringLiteral("[u]Tags:[/u] ") + names.join(QStringLiteral(", "));
}
