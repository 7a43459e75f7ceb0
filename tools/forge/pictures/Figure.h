#pragma once
// The standing figure every character is drawn as: head, hair, clothes, pose and props,
// in a frame 100 units wide and 200 tall (head at the top, feet at the bottom). Faces
// crop its head and shoulders; renders show it whole.
#include <QColor>
#include <QPainter>

#include "pictures/Symbols.h"

namespace forge {

struct FigureLook {
  QColor skin, hair, cloth, trim, eyes;
  int hairStyle = 0;             // 0 short, 1 spiked, 2 long, 3 bound, 4 hooded, 5 swept
  qreal shoulders = 1;           // breadth, 0.85 slight to 1.15 broad
  SymbolKind pose = SymbolKind::Blade;  // how the arms are held and what they hold
  qreal browTilt = 0;            // outer brow ends raised (+) or lowered (-) in units
  bool facePaint = false;
  bool glowingEyes = false;
  bool cape = false, pauldrons = false, halo = false;
};

// The look of a character from its id and art; the alternate form changes the palette,
// the hair and the eyes but keeps the person's build and pose.
FigureLook characterLook(int id, const QColor& color, const QColor& accent, SymbolKind emblem, bool alternate);

// Draws the figure with the painter's transform mapping the 100 x 200 frame; outlines are
// lineWidth picture pixels whatever the scale.
void drawFigure(QPainter& painter, const FigureLook& look, qreal lineWidth = 1.2);

}  // namespace forge
