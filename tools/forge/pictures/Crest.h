#pragma once
// The game's crest: three points round a ring with a triangle at its heart. Banners,
// backgrounds, the loading picture and the default clan picture carry it.
#include <QColor>
#include <QPainter>

namespace forge {

void drawCrest(QPainter& painter, QPointF centre, qreal radius, const QColor& metal, const QColor& heart);

}  // namespace forge
