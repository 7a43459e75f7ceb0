/*
 * Sets up the backdrop catalog as a CatalogStore for RenderBackground records.
 */
#include "data/renderbackground/RenderBackgrounds.h"

RenderBackgrounds::RenderBackgrounds(ServiceContext& context, QObject* parent) : CatalogStore(context, wire::RecordKind::RenderBackground, parent) {}

RenderBackgrounds::~RenderBackgrounds() = default;
