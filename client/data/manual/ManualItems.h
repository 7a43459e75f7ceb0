/*
 * Gives the shared record store its names for manual items; each method forwards to the
 * CatalogStore call that does the work, so loading and lookup behave as in the other catalogs.
 */
#pragma once
// Every manual item record.
#include "data/CatalogStore.h"
#include "data/manual/ManualItem.h"

class ManualItems : public CatalogStore<ManualItem> {
  Q_OBJECT
 public:
  explicit ManualItems(ServiceContext& context, QObject* parent = nullptr);
  ~ManualItems() override;

  void loadManual(const wire::Json& hashes) { loadRecords(hashes); }
  ManualItem* newManualItem(qint64 id, const QString& hash) { return newRecord(id, hash); }
  ManualItem* getManualItem(const wire::Json& id) const { return getRecord(id); }
  const Store& _manual_items() const { return records(); }
};
