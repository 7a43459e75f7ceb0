/*
 * Reads whether a backdrop is public and finds its picture by id, in an atlas of nine 90 x 90
 * cells a row.
 */
#include "data/renderbackground/RenderBackground.h"

#include "data/AtlasCell.h"
#include "data/renderbackground/RenderBackgrounds.h"

RenderBackground::RenderBackground(RenderBackgrounds& service, qint64 position) : CatalogRecord(service, position) {}

bool RenderBackground::getPublic() const { return truth("public"); }

QPoint RenderBackground::getRenderbackgroundOffset() const { return atlasCellOffset(getID(), 9, 90, 90); }
