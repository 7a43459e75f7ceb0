/*
 * Adds to the catalog record a name that depends on the language, English unless another is asked
 * for.
 */
#pragma once
// A skill class.
#include "data/CatalogRecord.h"

class Classes;

class Class : public CatalogRecord {
  Q_OBJECT
 public:
  using Service = Classes;
  Class(Classes& service, qint64 position);

  QString getName(const QString& language = QStringLiteral("en")) const;
};
