/*
 * Looks a title's name up by language in the record's "names".
 */
#include "data/titles/Title.h"

#include "data/titles/Titles.h"

Title::Title(Titles& service, qint64 position) : CatalogRecord(service, position) {}

QString Title::getName(const QString& language) const { return textIn("names", language.toStdString()); }
