/*
 * Sets up the manual catalog as a CatalogStore for ManualItem records.
 */
#include "data/manual/ManualItems.h"

ManualItems::ManualItems(ServiceContext& context, QObject* parent) : CatalogStore(context, wire::RecordKind::ManualItem, parent) {}

ManualItems::~ManualItems() = default;
