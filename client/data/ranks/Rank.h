#pragma once
// A rank of the ladder, by level band.
#include <QPoint>

#include "data/CatalogRecord.h"

class Ranks;

class Rank : public CatalogRecord {
  Q_OBJECT
 public:
  using Service = Ranks;
  Rank(Ranks& service, qint64 position);

  QString getName(const QString& language = QStringLiteral("en")) const;
  QPoint getRankpicOffset() const;
};
