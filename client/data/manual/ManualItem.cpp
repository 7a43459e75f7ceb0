/*
 * Reads a manual item's description from the record data CatalogRecord holds.
 */
#include "data/manual/ManualItem.h"

#include "data/manual/ManualItems.h"

ManualItem::ManualItem(ManualItems& service, qint64 position) : CatalogRecord(service, position) {}

QString ManualItem::getDescription() const { return text("description"); }
