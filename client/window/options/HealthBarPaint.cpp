/*
 * Draws in layers from back to front: the frame, the fill clipped to the frame's rounded inside,
 * then the label.
 */
#include "window/options/HealthBarPaint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

void paintHealthBar(QWidget& bar, double value, const QColor& fill, const QString& label) {
  QPainter painter(&bar);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel inward on each side puts the one-pixel border on whole pixels; a bar 240 wide
  // gets a frame 239 wide.
  const QRectF frame = QRectF(bar.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = 3.0;
  painter.setPen(QColor(255, 255, 255, 90));
  painter.setBrush(QColor(0, 0, 0, 140));
  painter.drawRoundedRect(frame, radius, radius);

  const qreal share = std::clamp(value, 0.0, 100.0) / 100.0;
  if (share > 0.0) {
    QPainterPath clip;
    clip.addRoundedRect(frame.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    painter.setClipPath(clip);
    // With that frame, a value of 50 fills (239 - 2) * 0.5 = 118.5 pixels.
    painter.fillRect(QRectF(frame.left() + 1, frame.top() + 1, (frame.width() - 2) * share, frame.height() - 2), fill);
    painter.setClipping(false);
  }

  QFont font = painter.font();
  font.setBold(true);
  const QFontMetricsF metrics(font);
  const QRectF bounds = metrics.tightBoundingRect(label);
  // The tight bounds are relative to the start of the text's baseline, so subtracting their centre
  // centres the visible glyphs.
  const QPointF origin(frame.center().x() - bounds.center().x(), frame.center().y() - bounds.center().y());
  QPainterPath text;
  text.addText(origin, font, label);
  // The outline goes first: the white fill then covers the inner half of the 3-pixel stroke and
  // leaves 1.5 pixels showing.
  painter.setPen(QPen(QColor(12, 16, 24, 235), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(text);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(text);
}
