/*
 * Sets the shared catalog store up for the title record kind.
 */
#include "data/titles/Titles.h"

Titles::Titles(ServiceContext& context, QObject* parent) : CatalogStore(context, wire::RecordKind::Title, parent) {}

Titles::~Titles() = default;
