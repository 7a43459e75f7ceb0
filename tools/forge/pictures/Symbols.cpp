/*
 * Builds six symbols as vector outlines in a 100 x 100 box and paints them at any size. Each
 * symbol is an outer shape from symbolPath with a smaller mark over it, and drawSymbol scales both
 * into the caller's box with one transform. Shapes made of several parts are merged with united,
 * so the pen follows the outer contour and not the seams. The fist is the exception in drawSymbol:
 * its thumb and finger lines are drawn over the merged shape.
 */
#include "pictures/Symbols.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QTransform>

#include "pictures/DrawKit.h"
#include "pictures/Palette.h"

namespace forge {
namespace {

QPainterPath rounded(qreal x, qreal y, qreal w, qreal h, qreal r) {
  QPainterPath p;
  p.addRoundedRect(x, y, w, h, r, r);
  return p;
}

// The steps apply to a point from last to first: move the centre to the origin, enlarge, turn by
// 45 degrees, move back. The sword's tip at (50, 3) lands near (85, 15), in the upper right.
QTransform diagonal() { return QTransform().translate(50, 50).rotate(45).scale(1.06, 1.06).translate(-50, -50); }

QPainterPath blade() {
  QPainterPath sword;
  sword.moveTo(43.5, 68);
  sword.lineTo(43.5, 22);
  sword.lineTo(50, 3);
  sword.lineTo(56.5, 22);
  sword.lineTo(56.5, 68);
  sword.closeSubpath();
  // Guard, grip and pommel each overlap the part before them, so that the union is one piece: the
  // blade ends at 68 and the guard starts at 64.
  sword = sword.united(rounded(28, 64, 44, 10, 5)).united(rounded(45, 72, 10, 17, 2));
  QPainterPath pommel;
  pommel.addEllipse(QPointF(50, 92), 7, 7);
  return diagonal().map(sword.united(pommel));
}

QPainterPath fistThumb() { return rounded(15, 50, 48, 17, 8.5); }

QPainterPath fist() {
  QPainterPath hand = rounded(19, 34, 62, 42, 12);
  // Four fingers of 15.5 fill the palm's width of 62 exactly, and the two middle ones start 5
  // higher.
  for (int i = 0; i < 4; ++i) hand = hand.united(rounded(19 + i * 15.5, i == 0 || i == 3 ? 22 : 17, 15.5, 30, 7.5));
  return hand.united(rounded(31, 72, 38, 22, 4)).united(fistThumb());
}

// The lines sit on the seams between the fingers, at x 34.5, 50 and 65.5, and end at 46, just
// above the thumb's top edge at 50.
QPainterPath fistCreases() {
  QPainterPath creases;
  for (int i = 1; i < 4; ++i) {
    creases.moveTo(19 + i * 15.5, 23);
    creases.lineTo(19 + i * 15.5, 46);
  }
  return creases;
}

QPainterPath spell() {
  QPainterPath circle;
  circle.addEllipse(QPointF(50, 50), 41, 41);
  QPainterPathStroker stroker;
  stroker.setWidth(12);
  // The ring covers radii 35 to 47, so the star's points at 36 reach into it and join the two
  // shapes.
  return stroker.createStroke(circle).united(starPath(QPointF(50, 50), 36, 16, 5));
}

QPainterPath aura() {
  QPainterPath flame;
  flame.moveTo(50, 96);
  flame.cubicTo(24, 96, 14, 76, 20, 58);
  flame.cubicTo(24, 46, 32, 42, 30, 26);
  flame.cubicTo(40, 34, 42, 40, 42, 46);
  flame.cubicTo(44, 30, 52, 18, 50, 4);
  flame.cubicTo(62, 18, 70, 32, 66, 48);
  flame.cubicTo(70, 44, 74, 40, 76, 32);
  flame.cubicTo(86, 52, 84, 70, 78, 80);
  flame.cubicTo(72, 90, 62, 96, 50, 96);
  flame.closeSubpath();
  return flame;
}

QPainterPath innerFlame() {
  QPainterPath flame;
  flame.moveTo(50, 88);
  flame.cubicTo(36, 88, 32, 76, 38, 64);
  flame.cubicTo(42, 56, 48, 52, 48, 40);
  flame.cubicTo(56, 50, 64, 58, 62, 70);
  flame.cubicTo(62, 80, 58, 88, 50, 88);
  flame.closeSubpath();
  return flame;
}

QPainterPath shield() {
  QPainterPath s;
  s.moveTo(50, 5);
  s.cubicTo(62, 13, 76, 14, 88, 14);
  s.lineTo(88, 46);
  s.cubicTo(88, 70, 72, 86, 50, 96);
  s.cubicTo(28, 86, 12, 70, 12, 46);
  s.lineTo(12, 14);
  s.cubicTo(24, 14, 38, 13, 50, 5);
  s.closeSubpath();
  return s;
}

QPainterPath heal() { return rounded(37, 8, 26, 84, 9).united(rounded(8, 37, 84, 26, 9)); }

// The inner mark of each symbol, drawn in the inset colour.
QPainterPath insetOf(SymbolKind kind) {
  switch (kind) {
    case SymbolKind::Aura: return innerFlame();
    // The same outline at 0.62 about the centre, which leaves a band of the fill colour all round
    // it.
    case SymbolKind::Shield: return QTransform().translate(50, 50).scale(0.62, 0.62).translate(-50, -50).map(shield());
    case SymbolKind::Heal: return rounded(44, 20, 12, 60, 5).united(rounded(20, 44, 60, 12, 5));
    case SymbolKind::Spell: {
      QPainterPath core;
      core.addEllipse(QPointF(50, 50), 10, 10);
      return core;
    }
    case SymbolKind::Blade: {
      QPainterPath edge;
      edge.moveTo(50, 12);
      edge.lineTo(52, 64);
      edge.lineTo(48, 64);
      edge.closeSubpath();
      // Needs the same transform as the blade itself, or the mark would stand upright beside the
      // tilted sword.
      return diagonal().map(edge);
    }
    case SymbolKind::Fist: break;
  }
  return {};
}

}  // namespace

// The match is exact and case-sensitive, so "Blade" gives nullopt.
std::optional<SymbolKind> symbolKindNamed(std::string_view name) {
  if (name == "blade") return SymbolKind::Blade;
  if (name == "fist") return SymbolKind::Fist;
  if (name == "spell") return SymbolKind::Spell;
  if (name == "aura") return SymbolKind::Aura;
  if (name == "shield") return SymbolKind::Shield;
  if (name == "heal") return SymbolKind::Heal;
  return std::nullopt;
}

QPainterPath symbolPath(SymbolKind kind) {
  switch (kind) {
    case SymbolKind::Blade: return blade();
    case SymbolKind::Fist: return fist();
    case SymbolKind::Spell: return spell();
    case SymbolKind::Aura: return aura();
    case SymbolKind::Shield: return shield();
    case SymbolKind::Heal: return heal();
  }
  // Reached only by a value outside the enumerators, which gives an empty path.
  return {};
}

void drawSymbol(QPainter& painter, SymbolKind kind, const QRectF& box, const SymbolStyle& style) {
  painter.save();
  painter.translate(box.topLeft());
  painter.scale(box.width() / 100.0, box.height() / 100.0);
  // Undoes the scale for pen widths. With a box 50 wide a unit is 2, so an outline of 2.2 becomes
  // 4.4 units and is 2.2 pixels wide again. The box's width must not be zero.
  const qreal unit = 100.0 / box.width();  // one picture pixel in symbol units
  QLinearGradient light(0, 0, 0, 100);
  light.setColorAt(0, palette::lighter(style.fill, 0.45));
  light.setColorAt(1, style.fill);
  painter.setPen(QPen(style.outline, style.outlineWidth * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(light);
  painter.drawPath(symbolPath(kind));
  if (kind == SymbolKind::Fist) {
    // The union has swallowed the thumb's edge, so drawing it again brings the edge back. It has
    // to come before the brush is cleared, as it needs the same fill.
    painter.drawPath(fistThumb());  // over the fingers it folds across
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(style.inset, style.outlineWidth * unit * 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(fistCreases());
  } else {
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.inset);
    painter.drawPath(insetOf(kind));
  }
  painter.restore();
}

}  // namespace forge
