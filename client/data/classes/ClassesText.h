#pragma once
// The classes text of a skill: the names of up to five classes, read from the skill's five
// "|"-joined class fields in the order 1, 0, 2, 3, 4, each field giving a class id by its own
// offset (field 1 + 2, field 0 + 0, field 2 + 6, field 3 + 7, field 4 + 10); a field of 0 names
// none, and an id the class catalog lacks is left out. The game manual writes each name as a
// class link, the info boxes write the bare names.
#include <QString>
#include <QStringList>

class Classes;

enum class ClassNames { Links, Bare };

QString getClassesText(const QStringList& fields, const Classes& classes, ClassNames form);
