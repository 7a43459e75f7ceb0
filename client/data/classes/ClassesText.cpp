/*
 * Builds the comma-separated class names of a skill by walking a fixed table of field numbers and
 * id offsets.
 */
#include "data/classes/ClassesText.h"

#include "data/classes/Classes.h"

namespace {

struct Place {
  int field;
  qint64 offset;
};

constexpr Place kPlaces[] = {{1, 2}, {0, 0}, {2, 6}, {3, 7}, {4, 10}};

}  // namespace

QString getClassesText(const QStringList& fields, const Classes& classes, ClassNames form) {
  QStringList names;
  for (const Place& place : kPlaces) {
    // A missing field reads as an empty text, and that, like any text that is no number, converts
    // to 0 and is skipped.
    const qint64 value = fields.value(place.field).trimmed().toLongLong();
    if (value == 0) continue;
    // With field 2 holding 1, the id is 1 + 6 = 7.
    const qint64 id = value + place.offset;
    const Class* entry = classes.getClass(wire::Json(id));
    if (entry == nullptr) continue;
    const QString name = entry->getName();
    names << (form == ClassNames::Links ? QStringLiteral("[url=l%1]%2[/url]").arg(id).arg(name) : name);
  }
  return names.join(QStringLiteral(", "));
}
