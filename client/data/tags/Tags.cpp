/*
 * Sets the shared catalog store up for the tag record kind.
 */
#include "data/tags/Tags.h"

Tags::Tags(ServiceContext& context, QObject* parent) : CatalogStore(context, wire::RecordKind::Tag, parent) {}

Tags::~Tags() = default;
