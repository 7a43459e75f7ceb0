/*
 * Reads a tag's type, and its name by language, from the record's members.
 */
#include "data/tags/Tag.h"

#include "data/tags/Tags.h"

Tag::Tag(Tags& service, qint64 position) : CatalogRecord(service, position) {}

QString Tag::getName(const QString& language) const { return textIn("names", language.toStdString()); }

qint64 Tag::getType() const { return whole("type"); }
