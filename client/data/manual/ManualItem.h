#pragma once
// An item of the game manual: a page text, a link or the link colour table.
#include "data/CatalogRecord.h"

class ManualItems;

class ManualItem : public CatalogRecord {
  Q_OBJECT
 public:
  using Service = ManualItems;
  ManualItem(ManualItems& service, qint64 position);

  QString getDescription() const;
};
