/*
 * Moves current_health toward update_health_to on each clock tick, then refreshes the cached text,
 * value and colour that the next paint draws. The tick connection lasts just as long as the
 * movement, and _moving records it.
 */
#include "window/options/AnimatedHealthBar.h"

#include "platform/FrameClock.h"
#include "singletons/GlobalServices.h"
#include "window/options/HealthBarPaint.h"
#include "window/options/HealthRule.h"

AnimatedHealthBar::AnimatedHealthBar(QWidget* parent) : AnimatedHealthBar(services().frameClock(), parent) {}

AnimatedHealthBar::AnimatedHealthBar(FrameClock& clock, QWidget* parent) : QWidget(parent), _clock(clock) {
  updateHealthVisual();
}

void AnimatedHealthBar::updateHealth(double amount) {
  update_health_to = amount;
  // A moving bar keeps its connection and heads for the new target; connecting again would step it
  // twice per tick.
  if (_moving) return;
  _moving = true;
  connect(&_clock, &FrameClock::tick, this, &AnimatedHealthBar::onFrame);
}

void AnimatedHealthBar::onFrame(double elapsedSeconds) {
  // Exact comparison works because step() lands on the target itself; the tick after the arrival
  // ends the connection.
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

void AnimatedHealthBar::paintEvent(QPaintEvent*) { paintHealthBar(*this, _value, _fill, _text); }
