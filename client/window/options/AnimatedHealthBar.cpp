#include "window/options/AnimatedHealthBar.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "platform/FrameClock.h"
#include "singletons/GlobalServices.h"
#include "window/options/HealthRule.h"

AnimatedHealthBar::AnimatedHealthBar(QWidget* parent) : AnimatedHealthBar(services().frameClock(), parent) {}

AnimatedHealthBar::AnimatedHealthBar(FrameClock& clock, QWidget* parent) : QWidget(parent), _clock(clock) {
  updateHealthVisual();
}

void AnimatedHealthBar::updateHealth(double amount) {
  update_health_to = amount;
  if (_moving) return;
  _moving = true;
  connect(&_clock, &FrameClock::tick, this, &AnimatedHealthBar::onFrame);
}

void AnimatedHealthBar::onFrame(double elapsedSeconds) {
  if (current_health == update_health_to) {
    _moving = false;
    disconnect(&_clock, &FrameClock::tick, this, &AnimatedHealthBar::onFrame);
  } else {
    current_health = health_rule::step(current_health, update_health_to, speed, elapsedSeconds);
  }
  updateHealthVisual();
}

void AnimatedHealthBar::updateHealthVisual() {
  _text = current_health == 0.0 ? QStringLiteral("DEAD") : health_rule::number(current_health);
  _value = current_health;
  _fill = getHealthbarColor();
  update();
}

QColor AnimatedHealthBar::getHealthbarColor() const { return health_rule::color(current_health); }

void AnimatedHealthBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = 3.0;
  painter.setPen(QColor(255, 255, 255, 90));
  painter.setBrush(QColor(0, 0, 0, 140));
  painter.drawRoundedRect(frame, radius, radius);

  const qreal share = std::clamp(_value, 0.0, 100.0) / 100.0;
  if (share > 0.0) {
    QPainterPath clip;
    clip.addRoundedRect(frame.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    painter.setClipPath(clip);
    painter.fillRect(QRectF(frame.left() + 1, frame.top() + 1, (frame.width() - 2) * share, frame.height() - 2), _fill);
    painter.setClipping(false);
  }

  // White with a dark outline, readable on every colour of the fill.
  QFont font = painter.font();
  font.setBold(true);
  const QFontMetricsF metrics(font);
  const QRectF bounds = metrics.tightBoundingRect(_text);
  const QPointF origin(frame.center().x() - bounds.center().x(), frame.center().y() - bounds.center().y());
  QPainterPath label;
  label.addText(origin, font, _text);
  painter.setPen(QPen(QColor(12, 16, 24, 235), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(label);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(label);
}
