#pragma once
// A backdrop drawn behind a character's render.
#include <QPoint>

#include "data/CatalogRecord.h"

class RenderBackgrounds;

class RenderBackground : public CatalogRecord {
  Q_OBJECT
 public:
  using Service = RenderBackgrounds;
  RenderBackground(RenderBackgrounds& service, qint64 position);

  bool getPublic() const;  // whether players may choose it
  QPoint getRenderbackgroundOffset() const;
};
