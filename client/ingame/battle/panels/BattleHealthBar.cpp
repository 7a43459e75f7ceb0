/*
 * Moves the shown health towards a target, one step per clock tick, and repaints it. updateHealth
 * sets the target and starts the ticks; onFrame draws, signals dead or alive, and stops listening
 * on arrival.
 */
#include "ingame/battle/panels/BattleHealthBar.h"

#include <algorithm>

#include "data/options/OptionsRecord.h"
#include "data/options/OptionsStore.h"
#include "platform/FrameClock.h"
#include "singletons/GlobalServices.h"
#include "window/options/HealthBarPaint.h"
#include "window/options/HealthRule.h"

namespace {

constexpr int kSlowest = 20;
constexpr int kFastest = 150;

}  // namespace

BattleHealthBar::BattleHealthBar(Form form, FrameClock& clock, QWidget* parent)
    : QWidget(parent), _form(form), _clock(clock) {
  setObjectName(QStringLiteral("Health"));
  draw();
}

void BattleHealthBar::updateHealth(double amount) {
  update_health_to = amount;
  // A bar already moving just gets the new target. A second connection would make it step twice
  // per frame.
  if (_moving) return;
  _moving = true;
  connect(&_clock, &FrameClock::tick, this, &BattleHealthBar::onFrame);
}

int BattleHealthBar::speedOf(const wire::Json& hpSpeed) {
  // Holds the speed between 20 and 150: 10 becomes 20 and 200 becomes 150.
  return std::clamp(options_record::wholeNumber(hpSpeed), kSlowest, kFastest);
}

// Draw and test first, then step: a value a step reaches is drawn in the next frame.
void BattleHealthBar::onFrame(double elapsedSeconds) {
  draw();
  // Both values must be 0, so a bar at 0 that is about to rise counts as alive.
  if (current_health == 0.0 && update_health_to == 0.0) {
    emit dead();
  } else {
    emit alive();
  }
  if (current_health == update_health_to) {
    _moving = false;
    disconnect(&_clock, &FrameClock::tick, this, &BattleHealthBar::onFrame);
    return;
  }
  // Read on each frame, so a changed speed applies during a movement.
  const wire::Json& options = services().optionsStore().record();
  const auto saved = options.find("hpSpeed");
  const int speed = speedOf(saved == options.end() ? wire::Json() : *saved);
  current_health = health_rule::step(current_health, update_health_to, speed, elapsedSeconds);
}

void BattleHealthBar::draw() {
  const bool deadNow = current_health == 0.0 && update_health_to == 0.0;
  _label = deadNow ? QStringLiteral("DEAD") : health_rule::number(current_health);
  _text = _form == Form::Render ? QStringLiteral("[center]%1[/center]").arg(_label) : _label;
  _value = current_health;
  _fill = health_rule::color(current_health);
  update();
}

void BattleHealthBar::paintEvent(QPaintEvent*) { paintHealthBar(*this, _value, _fill, _label); }
