/*
 * Builds the two pointer pictures from vector outlines and saves them as PNG files. arrow and hand
 * supply a shape in pixel coordinates, and cursorPicture colours it, adds the shadow and stores
 * the hot spot in the image. The hot spot passed in has to match the tip of the shape, because
 * nothing derives one from the other for the hand.
 */
#include "pictures/Cursors.h"

#include <QPainter>
#include <QPainterPath>

#include "pictures/DrawKit.h"
#include "pictures/Glow.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"

namespace forge {
namespace {

constexpr QSize kCursorSize{32, 32};

// The shape filled in ivory, outlined in ink, with a thin crimson line inside the outline
// and a soft shadow below, so it reads on bright portraits and navy panels alike.
QImage cursorPicture(const QPainterPath& shape, QPoint hotSpot) {
  QImage layer = blankPicture(kCursorSize);
  {
    // This painter must end before the layer is read for the shadow.
    QPainter painter(&layer);
    prepare(painter);
    painter.setPen(QPen(QColor(palette::ink), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(palette::ivory));
    painter.drawPath(shape);
    painter.setPen(QPen(QColor(palette::crimson), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The copy is shrunk first and then shifted, which draws the line inside the ink: the arrow's
    // tip at (2, 2) goes to (2.6, 3).
    painter.drawPath(QTransform().translate(0.8, 1.2).scale(0.9, 0.9).map(shape));
  }
  QImage picture = blankPicture(kCursorSize);
  QPainter painter(&picture);
  painter.drawImage(QPointF(1, 2), glowOf(layer, QColor(0, 0, 0, 150), 2));
  painter.drawImage(0, 0, layer);
  picture.setText(QStringLiteral("HotSpot"), QStringLiteral("%1,%2").arg(hotSpot.x()).arg(hotSpot.y()));
  return picture;
}

QPainterPath arrow() {
  // The other corners are offsets from the tip, so changing the constant moves the whole arrow.
  // The farthest reach x 18 and y 26.5, inside the 32-pixel square.
  const QPointF tip = kNormalCursorHotSpot;
  return closedPath({tip, {tip.x(), tip.y() + 21}, {tip.x() + 5.5, tip.y() + 16}, {tip.x() + 9.5, tip.y() + 24.5},
                     {tip.x() + 13, tip.y() + 23}, {tip.x() + 9, tip.y() + 15}, {tip.x() + 16, tip.y() + 15}});
}

QPainterPath hand() {
  QPainterPath finger;
  // The finger spans x 8.5 to 13.5 from y 2, which puts its tip at the hot spot (11, 2).
  finger.addRoundedRect(QRectF(8.5, 2, 5, 16), 2.5, 2.5);
  QPainterPath knuckles;
  knuckles.addRoundedRect(QRectF(13, 10, 4.5, 9), 2.2, 2.2);
  knuckles.addRoundedRect(QRectF(17, 11, 4.5, 9), 2.2, 2.2);
  knuckles.addRoundedRect(QRectF(21, 12.5, 4, 8.5), 2, 2);
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(4, 14, 6, 4.5), 2.2, 2.2);
  QPainterPath palm;
  palm.addRoundedRect(QRectF(8.5, 14, 16.5, 14), 5, 5);
  return finger.united(knuckles).united(thumb).united(palm).simplified();
}

}  // namespace

QImage normalCursor() { return cursorPicture(arrow(), kNormalCursorHotSpot); }

QImage clickCursor() { return cursorPicture(hand(), kClickCursorHotSpot); }

void forgeCursors(const std::filesystem::path& outDir) {
  savePicture(normalCursor(), outDir / "cursor_normal.png");
  savePicture(clickCursor(), outDir / "cursor_click.png");
}

}  // namespace forge
