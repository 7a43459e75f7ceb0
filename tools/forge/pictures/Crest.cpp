/*
 * Paints the emblem in a fixed space of 100 units round the origin, scaled to the wanted radius,
 * and restores the painter afterwards. The metal body is built as one outline first, then the two
 * triangles go on top.
 */
#include "pictures/Crest.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>

#include "pictures/DrawKit.h"
#include "pictures/Palette.h"

namespace forge {

void drawCrest(QPainter& painter, QPointF centre, qreal radius, const QColor& metal, const QColor& heart) {
  painter.save();
  painter.translate(centre);
  painter.scale(radius / 100, radius / 100);
  QPainterPath body;
  for (int i = 0; i < 3; ++i) {
    QPainterPath point;
    point.moveTo(0, -100);
    point.lineTo(17, -64);
    point.lineTo(0, -55);
    point.lineTo(-17, -64);
    point.closeSubpath();
    // One point is modelled upright and turned by 0, 120 and 240 degrees.
    body = body.united(QTransform().rotate(i * 120).map(point));
  }
  QPainterPath circle;
  circle.addEllipse(QPointF(0, 0), 66, 66);
  QPainterPathStroker stroker;
  stroker.setWidth(11);
  // The ring spans radius 60.5 to 71.5 and overlaps the points' inner corners, so the union has no
  // seams for the pen to trace.
  body = body.united(stroker.createStroke(circle));

  QLinearGradient shine(-60, -100, 60, 100);
  shine.setColorAt(0, palette::lighter(metal, 0.55));
  shine.setColorAt(0.5, metal);
  shine.setColorAt(1, palette::darker(metal, 0.45));
  const QPen ink(QColor(palette::ink), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The pen scales too: at radius 31 its 4 units become about 1.2 pixels.
  painter.setPen(ink);
  painter.setBrush(shine);
  painter.drawPath(body);

  QLinearGradient core(0, -44, 0, 30);
  core.setColorAt(0, palette::lighter(heart, 0.35));
  core.setColorAt(1, palette::darker(heart, 0.3));
  painter.setBrush(core);
  painter.drawPath(polygonPath(QPointF(0, 4), 44, 3, -90));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(palette::ivory));
  painter.drawPath(polygonPath(QPointF(0, 4), 14, 3, -90));
  painter.restore();
}

}  // namespace forge
