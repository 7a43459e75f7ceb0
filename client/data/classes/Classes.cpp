/*
 * Sets up the class catalog as a CatalogStore for records of kind Class.
 */
#include "data/classes/Classes.h"

Classes::Classes(ServiceContext& context, QObject* parent) : CatalogStore(context, wire::RecordKind::Class, parent) {}

Classes::~Classes() = default;
