/*
 * Reads a class's name for a language from the "names" member of its record.
 */
#include "data/classes/Class.h"

#include "data/classes/Classes.h"

Class::Class(Classes& service, qint64 position) : CatalogRecord(service, position) {}

QString Class::getName(const QString& language) const { return textIn("names", language.toStdString()); }
