#pragma once
// A title a player may show under their name; title 0 is the fallback.
#include "data/CatalogRecord.h"

class Titles;

class Title : public CatalogRecord {
  Q_OBJECT
 public:
  using Service = Titles;
  Title(Titles& service, qint64 position);

  QString getName(const QString& language = QStringLiteral("en")) const;
};
