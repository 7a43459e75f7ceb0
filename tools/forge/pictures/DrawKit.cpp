/*
 * Holds the drawing helpers that the pictures share: fonts and lettering, closed outlines, and
 * light, shade and frames. The path functions only build geometry, which the caller paints, while
 * the draw functions paint at once; those that change the pen or brush save and restore the
 * painter. Lettering normally flows from a font through textPath to drawLettering.
 */
#include "pictures/DrawKit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRadialGradient>
#include <QStringList>
#include <cmath>
#include <numbers>

#include "pictures/SeededRandom.h"

namespace forge {

QFont pictureFont(qreal pixelSize, QFont::Weight weight) {
  QFont font(QFontDatabase::hasFamily("Inter") ? QStringLiteral("Inter") : QString());
  font.setStyleHint(QFont::SansSerif);
  // QFont wants a whole pixel size above zero, so 14.6 becomes 15 and anything that rounds below 1
  // becomes 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setWeight(weight);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QPainterPath textPath(const QString& text, const QFont& font, QPointF centre) {
  QPainterPath glyphs;
  glyphs.addText(0, 0, font, text);
  const QRectF bounds = glyphs.boundingRect();
  // Centre on the cap height rather than the ink, so lines of different letters align.
  const QFontMetricsF metrics(font);
  // The ink rarely starts exactly at x 0, so its left bound is taken off as well. With centre 100,
  // width 40 and left 2, x is 78 and the ink spans 80 to 120.
  const qreal x = centre.x() - bounds.width() / 2 - bounds.left();
  // Text is laid on its baseline, so the baseline goes half a capital's height below the centre.
  const qreal y = centre.y() + metrics.capHeight() / 2;
  return glyphs.translated(x, y);
}

void drawLettering(QPainter& painter, const QPainterPath& glyphs, const QColor& fill, const QColor& outline, qreal outlineWidth) {
  painter.save();
  // A pen straddles the path and the fill then covers its inner half, so the width is doubled: an
  // outline of 2 takes a pen of 4.
  painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(outline);
  painter.drawPath(glyphs);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(glyphs);
  painter.restore();
}

QFont fittedFont(const QString& text, qreal maxPixelSize, qreal maxWidth, QFont::Weight weight) {
  // Sizes are tried downward one pixel at a time, so the first that fits is the largest tried. The
  // floor of 6 is returned unmeasured, and a long text may still be wider than maxWidth there.
  for (qreal size = maxPixelSize; size > 6; size -= 1) {
    const QFont font = pictureFont(size, weight);
    if (QFontMetricsF(font).horizontalAdvance(text) <= maxWidth) return font;
  }
  return pictureFont(6, weight);
}

QPainterPath closedPath(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& p : points) {
    first ? path.moveTo(p) : path.lineTo(p);
    first = false;
  }
  path.closeSubpath();
  return path;
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDegrees) {
  QPainterPath star;
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between outer and inner radius, so five points give ten corners 36 degrees
    // apart. With y pointing down, -90 puts the first at the top and the rest follow clockwise.
    const qreal angle = (rotationDegrees + i * 180.0 / points) * std::numbers::pi / 180.0;
    const qreal r = i % 2 == 0 ? outer : inner;
    const QPointF p(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    i == 0 ? star.moveTo(p) : star.lineTo(p);
  }
  star.closeSubpath();
  return star;
}

QPainterPath polygonPath(QPointF centre, qreal radius, int sides, qreal rotationDegrees) {
  QPainterPath polygon;
  for (int i = 0; i < sides; ++i) {
    // Three sides from -90 give corners at -90, 30 and 150 degrees, a triangle standing on its
    // base.
    const qreal angle = (rotationDegrees + i * 360.0 / sides) * std::numbers::pi / 180.0;
    const QPointF p(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    i == 0 ? polygon.moveTo(p) : polygon.lineTo(p);
  }
  polygon.closeSubpath();
  return polygon;
}

void drawFrame(QPainter& painter, const QRectF& rect, qreal radius, const QColor& light, const QColor& dark) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(dark, 2));
  // Insetting by half the pen keeps the line inside rect: the dark one covers the outer 2 pixels
  // and the light one the next, from 2 to 3.
  painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
  painter.setPen(QPen(light, 1));
  painter.drawRoundedRect(rect.adjusted(2.5, 2.5, -2.5, -2.5), std::max(0.0, radius - 1.5), std::max(0.0, radius - 1.5));
  painter.restore();
}

void drawSoftLights(QPainter& painter, const QRectF& area, int count, std::uint32_t seed, const QColor& colour, qreal maxRadius) {
  SeededRandom random(seed);
  painter.save();
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF centre(random.between(area.left(), area.right()), random.between(area.top(), area.bottom()));
    const qreal r = random.between(maxRadius * 0.25, maxRadius);
    QColor core = colour;
    core.setAlphaF(static_cast<float>(colour.alphaF() * random.between(0.35, 1.0)));
    QRadialGradient light(centre, r);
    light.setColorAt(0, core);
    // The later stops keep the same red, green and blue and lower just the alpha, for example 90,
    // 30, 0, so the spot fades without changing hue.
    light.setColorAt(0.6, QColor(core.red(), core.green(), core.blue(), core.alpha() / 3));
    light.setColorAt(1, QColor(core.red(), core.green(), core.blue(), 0));
    painter.setBrush(light);
    painter.drawEllipse(centre, r, r);
  }
  painter.restore();
}

void drawVignette(QPainter& painter, const QRectF& rect, int strength) {
  // The radius is half the diagonal, so full strength is met at the corners. A 400 x 300 rectangle
  // has radius 250 and stays clear within 112.5 of its centre.
  QRadialGradient shade(rect.center(), std::hypot(rect.width(), rect.height()) / 2);
  shade.setColorAt(0.45, QColor(0, 0, 0, 0));
  shade.setColorAt(1, QColor(0, 0, 0, strength));
  painter.fillRect(rect, shade);
}

QString initialsOf(const QString& name) {
  const QStringList words = name.simplified().split(' ', Qt::SkipEmptyParts);
  QString initials;
  // With empty parts skipped, each word has a first letter to take. One word gives one letter, and
  // a blank name falls through to "?".
  for (int i = 0; i < std::min<qsizetype>(2, words.size()); ++i) initials += words[i].front().toUpper();
  return initials.isEmpty() ? QStringLiteral("?") : initials;
}

}  // namespace forge
