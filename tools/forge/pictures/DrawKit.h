#pragma once
// Shared strokes of the drawings: the type, outlined lettering, stars, frames and soft light.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace forge {

// Inter when it is installed, else the default sans-serif; sized in pixels.
QFont pictureFont(qreal pixelSize, QFont::Weight weight = QFont::Bold);
// The glyph outlines of text, centred on a point.
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre);
// Lettering with a dark outline under a gradient-free fill: readable on any backdrop.
void drawLettering(QPainter& painter, const QPainterPath& glyphs, const QColor& fill, const QColor& outline, qreal outlineWidth);
// The largest font not above maxPixelSize whose text fits maxWidth.
QFont fittedFont(const QString& text, qreal maxPixelSize, qreal maxWidth, QFont::Weight weight = QFont::Bold);

// The closed outline through the points, in order.
QPainterPath closedPath(std::initializer_list<QPointF> points);
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDegrees = -90);
QPainterPath polygonPath(QPointF centre, qreal radius, int sides, qreal rotationDegrees = -90);

// A rounded frame: a dark outer line, a light inner line, as every tile of the pack has.
void drawFrame(QPainter& painter, const QRectF& rect, qreal radius, const QColor& light, const QColor& dark);
// Round soft spots of light scattered over an area (out-of-focus lights of a backdrop).
void drawSoftLights(QPainter& painter, const QRectF& area, int count, std::uint32_t seed, const QColor& colour, qreal maxRadius);
// Darkens the edges of a picture toward its border.
void drawVignette(QPainter& painter, const QRectF& rect, int strength);

// The first letters of the first two words of a name, upper case ("Kael Varn" gives "KV").
QString initialsOf(const QString& name);

}  // namespace forge
