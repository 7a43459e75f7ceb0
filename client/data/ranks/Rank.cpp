/*
 * Reads a rank's name and finds its badge in the atlas, laid out six to a row in cells of 196 x
 * 196.
 */
#include "data/ranks/Rank.h"

#include "data/AtlasCell.h"
#include "data/ranks/Ranks.h"

Rank::Rank(Ranks& service, qint64 position) : CatalogRecord(service, position) {}

QString Rank::getName(const QString& language) const { return textIn("names", language.toStdString()); }

QPoint Rank::getRankpicOffset() const { return atlasCellOffset(getID(), 6, 196, 196); }
