#pragma once
// A tag that groups characters and skills (era, location, rank, team, clan, ...).
#include "data/CatalogRecord.h"

class Tags;

class Tag : public CatalogRecord {
  Q_OBJECT
 public:
  using Service = Tags;
  Tag(Tags& service, qint64 position);

  QString getName(const QString& language = QStringLiteral("en")) const;
  qint64 getType() const;
};
