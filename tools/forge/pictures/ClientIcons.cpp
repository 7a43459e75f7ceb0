/*
 * Draws small glyphs as vector paths and turns them into pictures. The builder functions return a
 * path in 24-unit coordinates that knows nothing of colour or pixel size; glyphPicture then
 * scales, fills and shadows it. Where two parts overlap, a widened outline of the front part is
 * cut out of the back one before they are joined, since a single fill would otherwise merge them.
 * The public functions at the end choose the pixel size and lay finished glyphs on a sheet, a disc
 * or one another.
 */
#include "pictures/ClientIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <functional>
#include <vector>

#include "pictures/DrawKit.h"
#include "pictures/Glow.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"
#include "pictures/Symbols.h"

namespace forge {
namespace {

using Glyph = std::function<QPainterPath()>;

// Glyphs are drawn in a 24-unit box, in ivory with a soft dark shadow that keeps them
// readable on light and dark panels alike.
QImage glyphPicture(QSize size, const QPainterPath& glyph, const QColor& fill = QColor(palette::ivory)) {
  // The inner scope ends the painter before glowOf reads the shape, so the shadow is made from a
  // finished image.
  QImage shape = blankPicture(size);
  {
    QPainter painter(&shape);
    prepare(painter);
    // A 26-pixel cell scales by 26 / 24, about 1.08, and the 32-pixel page arrow by about 1.33;
    // strokes thicken in the same ratio.
    painter.scale(size.width() / 24.0, size.height() / 24.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(glyph);
  }
  QImage picture = blankPicture(size);
  QPainter painter(&picture);
  painter.drawImage(QPointF(0, 1), glowOf(shape, QColor(0, 0, 0, 200), 2));
  painter.drawImage(0, 0, shape);
  return picture;
}

// Turns a centre line into an area. glyphPicture fills without a pen, so an open line passed to it
// directly would be filled across its ends instead of showing as a stroke.
QPainterPath stroked(const QPainterPath& line, qreal width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(line);
}

// Everything hangs from the head's centre: the shoulders reach 7 units to each side and end 11
// below, times scale. At (9.5, 10) and scale 1 that is x 2.5 to 16.5 and a base at y 21.
QPainterPath bust(QPointF head, qreal scale) {
  QPainterPath path;
  path.addEllipse(head, 3.6 * scale, 3.8 * scale);
  QPainterPath body(QPointF(head.x() - 7 * scale, head.y() + 11 * scale));
  body.cubicTo(head.x() - 7 * scale, head.y() + 5 * scale, head.x() - 3 * scale, head.y() + 4.5 * scale, head.x(), head.y() + 4.5 * scale);
  body.cubicTo(head.x() + 3 * scale, head.y() + 4.5 * scale, head.x() + 7 * scale, head.y() + 5 * scale, head.x() + 7 * scale, head.y() + 11 * scale);
  body.closeSubpath();
  return path.united(body);
}

QPainterPath home() {
  QPainterPath house = closedPath({{12, 3}, {22, 12}, {19, 12}, {19, 21}, {5, 21}, {5, 12}, {2, 12}});
  QPainterPath door;
  door.addRoundedRect(QRectF(10, 14, 4, 7), 1, 1);
  return house.subtracted(door);
}

QPainterPath characters() {
  QPainterPath back = bust(QPointF(15.5, 7), 0.9);
  QPainterPath front = bust(QPointF(9.5, 10), 1.0);
  // The 2.4 stroke reaches 1.2 units beyond the front figure, which leaves a clear gap of that
  // width. The front has to be united after the cut, or it would lose its own edge.
  return back.subtracted(stroked(front, 2.4)).united(front);
}

// Two swords crossed at the middle, hilts down.
QPainterPath battle() {
  QPainterPath sword = closedPath({{10.8, 16}, {10.8, 4.5}, {12, 1.5}, {13.2, 4.5}, {13.2, 16}});
  QPainterPath guard;
  guard.addRoundedRect(QRectF(8.2, 15.6, 7.6, 2.2), 1, 1);
  QPainterPath grip;
  grip.addRect(QRectF(11.1, 17.6, 1.8, 3.4));
  QPainterPath pommel;
  pommel.addEllipse(QPointF(12, 21.8), 1.5, 1.5);
  sword = sword.united(guard).united(grip).united(pommel);
  // The transform nearest the path applies first: move the centre (12, 12) to the origin, rotate,
  // move back. Without the outer pair the sword would swing round the corner of the box.
  const QPainterPath right = QTransform().translate(12, 12).rotate(38).translate(-12, -12).map(sword);
  const QPainterPath left = QTransform().translate(12, 12).rotate(-38).translate(-12, -12).map(sword);
  return left.subtracted(stroked(right, 1.6)).united(right);
}

QPainterPath profile() {
  QPainterPath card;
  card.addRoundedRect(QRectF(2, 5, 20, 14), 2.5, 2.5);
  QPainterPath inside;
  inside.addRoundedRect(QRectF(3.6, 6.6, 16.8, 10.8), 1.5, 1.5);
  QPainterPath marks = bust(QPointF(8, 9.6), 0.62);
  marks.addRect(QRectF(12.5, 9, 6, 1.6));
  marks.addRect(QRectF(12.5, 12.2, 4.5, 1.6));
  // Clipping the marks to the window keeps them off the card's border if the bust or the bars are
  // enlarged.
  return card.subtracted(inside).united(marks.intersected(inside));
}

QPainterPath clan() {
  QPainterPath pole;
  pole.addRoundedRect(QRectF(4, 2, 2.2, 20), 1, 1);
  QPainterPath flag = closedPath({{6, 3}, {20, 3}, {17, 8}, {20, 13}, {6, 13}});
  return pole.united(flag.subtracted(polygonPath(QPointF(12, 8.4), 3.2, 3, -90)));
}

// A scroll: the sheet between two rolls, with lines of writing.
QPainterPath missions() {
  QPainterPath sheet;
  sheet.addRect(QRectF(5, 5, 14, 14));
  QPainterPath lines;
  // The last line of writing is 6 units long instead of 9, like the end of a paragraph.
  for (const qreal y : {8.0, 11.0, 14.0}) lines.addRoundedRect(QRectF(7.5, y, y == 14.0 ? 6 : 9, 1.5), 0.7, 0.7);
  QPainterPath rolls;
  rolls.addRoundedRect(QRectF(3, 3, 18, 4), 2, 2);
  rolls.addRoundedRect(QRectF(3, 17, 18, 4), 2, 2);
  return sheet.subtracted(lines).subtracted(stroked(rolls, 1.4)).united(rolls);
}

QPainterPath manage() {
  QPainterPath gear = polygonPath(QPointF(12, 12), 7.4, 8, 0);
  for (int i = 0; i < 8; ++i) {
    QPainterPath tooth;
    tooth.addRoundedRect(QRectF(-2, -10.5, 4, 5), 0.8, 0.8);
    // The tooth is modelled pointing up from the origin, turned in steps of 45 degrees and only
    // then moved to the gear's centre.
    gear = gear.united(QTransform().translate(12, 12).rotate(i * 45).map(tooth));
  }
  QPainterPath hole;
  hole.addEllipse(QPointF(12, 12), 3, 3);
  // The 24-sided body closes the spaces between the tooth roots, which start 5.5 units from the
  // centre. The hole is cut last because a later union would fill it again.
  return gear.united(polygonPath(QPointF(12, 12), 7.6, 24, 0)).subtracted(hole);
}

QPainterPath tray() {
  QPainterPath line(QPointF(3, 14));
  line.lineTo(3, 21);
  line.lineTo(21, 21);
  line.lineTo(21, 14);
  return stroked(line, 2.4);
}

// The shaft is laid out for the down arrow, y 2.5 to 13.5, ending inside a head that starts at 11.
// For the up arrow it moves 4 lower, so its top at 6.5 runs into the head's base at 7.
QPainterPath arrow(bool down) {
  QPainterPath shaft;
  shaft.addRoundedRect(QRectF(10.7, 2.5, 2.6, 11), 1, 1);
  QPainterPath head = down ? closedPath({{6.5, 11}, {17.5, 11}, {12, 17}}) : closedPath({{6.5, 7}, {17.5, 7}, {12, 1}});
  if (!down) shaft.translate(0, 4);
  return shaft.united(head);
}

QPainterPath speaker() {
  return closedPath({{2.5, 9}, {7, 9}, {12.5, 4}, {12.5, 20}, {7, 15}, {2.5, 15}});
}

}  // namespace

QImage menuIcons() {
  // The position in this list is the column on the sheet, so manage at index 6 lands at x 156. An
  // added entry also needs a wider sheet, which has room for seven.
  const std::vector<Glyph> topRow = {home, characters, battle, profile, clan, missions, manage};
  QImage sheet = blankPicture(QSize(26 * 7, 52));
  QPainter painter(&sheet);
  const QSize cell(26, 26);
  for (size_t i = 0; i < topRow.size(); ++i) painter.drawImage(QPoint(26 * static_cast<int>(i), 0), glyphPicture(cell, topRow[i]()));
  painter.drawImage(QPoint(0, 26), glyphPicture(cell, tray().united(arrow(true))));
  painter.drawImage(QPoint(26, 26), glyphPicture(cell, tray().united(arrow(false))));
  return sheet;
}

QImage eyeIcon() {
  QPainterPath outline(QPointF(2, 12));
  outline.quadTo(12, 2, 22, 12);
  outline.quadTo(12, 22, 2, 12);
  outline.closeSubpath();
  QPainterPath white = stroked(outline, 2);
  QPainterPath iris;
  iris.addEllipse(QPointF(12, 12), 4.2, 4.2);
  QPainterPath glint;
  glint.addEllipse(QPointF(13.4, 10.6), 1.3, 1.3);
  return glyphPicture(QSize(24, 24), white.united(iris.subtracted(glint)));
}

QImage muteIcon() {
  QPainterPath waves(QPointF(15.5, 9));
  waves.quadTo(17.5, 12, 15.5, 15);
  // moveTo starts a second subpath, so one call to stroked thickens both waves without linking
  // them.
  waves.moveTo(18.5, 6);
  waves.quadTo(22.5, 12, 18.5, 18);
  return glyphPicture(QSize(24, 24), speaker().united(stroked(waves, 2)));
}

QImage unmuteIcon() {
  QPainterPath cross(QPointF(15.5, 8.5));
  cross.lineTo(21.5, 15.5);
  cross.moveTo(21.5, 8.5);
  cross.lineTo(15.5, 15.5);
  QImage picture = glyphPicture(QSize(24, 24), speaker());
  QPainter painter(&picture);
  // glyphPicture takes a single fill, so the crimson cross is a second picture laid over the
  // speaker, and its shadow falls on the speaker too.
  painter.drawImage(0, 0, glyphPicture(QSize(24, 24), stroked(cross, 2.4), palette::lighter(QColor(palette::crimson), 0.25)));
  return picture;
}

QImage pageArrow() {
  const QSize size(32, 32);
  QImage picture = blankPicture(size);
  QPainter painter(&picture);
  prepare(painter);
  painter.setPen(QPen(palette::withAlpha(palette::lighter(QColor(palette::navy), 0.6), 220), 1.5));
  painter.setBrush(palette::withAlpha(QColor(palette::navy), 210));
  painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  QPainterPath chevron(QPointF(10, 6.5));
  chevron.lineTo(16.5, 12);
  chevron.lineTo(10, 17.5);
  // The disc is drawn in pixels but the chevron in 24 units: its point at y 12 lands on pixel 16,
  // the disc's middle.
  painter.drawImage(0, 0, glyphPicture(size, stroked(chevron, 3).translated(1.2, 0)));
  return picture;
}

}  // namespace forge
