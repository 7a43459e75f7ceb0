/*
 * Paints the battle marks in layers, from the back to the front. The target and the fallen mark
 * draw their sharp shapes on a picture of their own, derive a glow from it with glowOf, and lay
 * the shape over that glow. The skill plate has no glow and is built from gradients directly.
 */
#include "pictures/BattleMarks.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <tuple>
#include <utility>

#include "pictures/DrawKit.h"
#include "pictures/Glow.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;

constexpr QSize markSize(90, 90);

}  // namespace

QImage characterTarget() {
  QImage shape = blankPicture(markSize);
  {
    // The inner block ends this painter, so the shape is finished before glowOf reads it.
    QPainter painter(&shape);
    prepare(painter);
    const QColor hot = lighter(QColor(palette::crimson), 0.35);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(palette::gold), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Corner brackets leave the face itself clear.
    for (const auto& [x, y, dx, dy] : {std::tuple{5, 5, 1, 1}, {85, 5, -1, 1}, {5, 85, 1, -1}, {85, 85, -1, -1}}) {
      // dx and dy point from the corner into the picture: (85, 5, -1, 1) gives the points (85,
      // 23), (85, 5) and (67, 5).
      painter.drawPolyline(QPolygonF({QPointF(x, y + 18 * dy), QPointF(x, y), QPointF(x + 18 * dx, y)}));
    }
    painter.setPen(QPen(hot, 3));
    painter.drawEllipse(QPointF(45, 45), 25, 25);
    painter.setPen(QPen(hot, 3, Qt::SolidLine, Qt::RoundCap));
    // The ticks cross the ring: its left edge is at 45 - 25 = 20, and the left tick runs from 12
    // to 26.
    for (const auto& [a, b] : {std::pair{QPointF(45, 12), QPointF(45, 26)}, {QPointF(45, 64), QPointF(45, 78)},
                               {QPointF(12, 45), QPointF(26, 45)}, {QPointF(64, 45), QPointF(78, 45)}}) {
      painter.drawLine(a, b);
    }
  }
  QImage picture = blankPicture(markSize);
  QPainter painter(&picture);
  // The dark glow goes down first, to set the mark off from a bright face, then the crimson one.
  // The shape comes last so that neither glow dulls its lines.
  painter.drawImage(0, 0, glowOf(shape, QColor(0, 0, 0, 220), 3));
  painter.drawImage(0, 0, glowOf(shape, withAlpha(QColor(palette::crimson), 200), 6));
  painter.drawImage(0, 0, shape);
  return picture;
}

QImage deadCharacter() {
  const QRectF rect(QPointF(0, 0), markSize);
  QImage picture = blankPicture(markSize);
  QPainter painter(&picture);
  prepare(painter);
  // The centre is about 63.6 from a corner, so the darkest stop falls just there and the middle of
  // the face stays more visible.
  QRadialGradient veil(rect.center(), 64);
  veil.setColorAt(0, QColor(10, 6, 12, 150));
  veil.setColorAt(1, QColor(10, 6, 12, 215));
  painter.fillRect(rect, veil);
  // Two cuts across the picture, and the faint crack they leave.
  QImage cuts = blankPicture(markSize);
  {
    QPainter cut(&cuts);
    prepare(cut);
    cut.setPen(Qt::NoPen);
    cut.setBrush(lighter(QColor(palette::crimson), 0.15));
    for (const qreal side : {1.0, -1.0}) {
      cut.save();
      // The slash is drawn around the origin, so the second pass mirrors it about the centre: its
      // start at x -31 lands on 14, then on 76. Restoring the painter keeps the two transforms
      // apart.
      cut.translate(45, 45);
      cut.scale(side, 1);
      QPainterPath slash;
      slash.moveTo(-31, -33);
      // The two curves share their ends but bend to opposite sides, which makes a blade pointed at
      // both ends.
      slash.quadTo(6, -8, 32, 31);
      slash.quadTo(-8, 8, -31, -33);
      cut.drawPath(slash);
      cut.restore();
    }
  }
  painter.drawImage(0, 0, glowOf(cuts, QColor(palette::crimson), 6));
  painter.drawImage(0, 0, cuts);
  return picture;
}

QImage skillUse() {
  const QSize size(75, 75);
  const QRectF rect(QPointF(0, 0), size);
  QImage picture = blankPicture(size);
  QPainter painter(&picture);
  prepare(painter);
  QLinearGradient plate(0, 0, 0, 75);
  plate.setColorAt(0, lighter(QColor(palette::navy), 0.18));
  plate.setColorAt(1, darker(QColor(palette::navy), 0.4));
  painter.setPen(Qt::NoPen);
  painter.setBrush(plate);
  painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
  // A lit bevel along the top and a recessed well where the icon sits.
  painter.setPen(QPen(withAlpha(QColor(255, 255, 255), 60), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(rect.adjusted(3, 3, -3, -3), 5, 5);
  // The radius is just over half the width of 75, so the shade is nearly full at the middle of the
  // sides and full in the corners.
  QRadialGradient well(rect.center(), 38);
  well.setColorAt(0, QColor(0, 0, 0, 0));
  well.setColorAt(1, QColor(0, 0, 0, 90));
  painter.setPen(Qt::NoPen);
  painter.setBrush(well);
  painter.drawRoundedRect(rect.adjusted(3, 3, -3, -3), 5, 5);
  drawFrame(painter, rect, 7, withAlpha(lighter(QColor(palette::navy), 0.55), 230), QColor(palette::ink));
  return picture;
}

}  // namespace forge
