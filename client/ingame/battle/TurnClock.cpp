/*
 * Keeps a one-shot timer for the turn and, while following, copies its remaining time to the bar
 * on every frame tick. ready() is what starts the timer; toggleTimerTurn() recolours and refills
 * the bar but leaves the timer alone, and _stop() only detaches the bar, so expired() can still
 * come afterwards.
 */
#include "ingame/battle/TurnClock.h"

#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "platform/FrameClock.h"

namespace {

const QString kBarStyle = QStringLiteral(
    "QProgressBar { border: 2px solid %2; background: transparent; }"
    " QProgressBar::chunk { background-color: %1; }");

}  // namespace

TurnClock::TurnClock(QProgressBar& bar, FrameClock& clock, QObject* parent)
    : QObject(parent), _bar(bar), _clock(clock), _timer(new QTimer(this)) {
  _timer->setObjectName(QStringLiteral("Timer"));
  _timer->setSingleShot(true);
  // Qt's default coarse timer may be off by 5%, which is up to three seconds in sixty.
  _timer->setTimerType(Qt::PreciseTimer);
  _bar.setRange(0, kTurnSeconds);
  connect(_timer, &QTimer::timeout, this, &TurnClock::expired);
  setValue(kTurnSeconds);
}

void TurnClock::ready(double elapsed) {
  // 12.5 seconds gone leave 47.5, a timer of 47500 ms; 75 gone leave 0, and a negative time counts
  // as a full turn.
  const double remaining = std::clamp(kTurnSeconds - elapsed, 0.0, double(kTurnSeconds));
  if (remaining > 0) {
    _timer->start(int(std::lround(remaining * 1000)));
  } else {
    emit expired();
  }
  // Read back from the timer, so a restart made by a slot of expired() shows here too.
  setValue(_timer->isActive() ? _timer->remainingTime() / 1000.0 : 0.0);
  follow(true);
}

void TurnClock::toggleTimerTurn(const QString& who) {
  const bool own = who == QLatin1String("user");
  _bar.setStyleSheet(own ? kBarStyle.arg(QStringLiteral("#c02222"), QStringLiteral("#e23232"))
                         : kBarStyle.arg(QStringLiteral("#22c090"), QStringLiteral("#32e2c7")));
  setValue(kTurnSeconds);
  follow(true);
}

void TurnClock::_stop() { follow(false); }

// With 47.6 seconds left this gives 12.
int TurnClock::elapsedShown() const { return int(std::lround(kTurnSeconds - _value)); }

void TurnClock::setValue(double value) {
  _value = value;
  _bar.setValue(int(std::lround(value)));
}

void TurnClock::follow(bool on) {
  // Without this test a second connect would run onFrame twice per tick.
  if (on == _following) return;
  _following = on;
  if (on) {
    connect(&_clock, &FrameClock::tick, this, &TurnClock::onFrame);
  } else {
    disconnect(&_clock, &FrameClock::tick, this, &TurnClock::onFrame);
  }
}

// A bar at 0 stays there until the clock is set again.
void TurnClock::onFrame() {
  if (_value <= 0) return;
  setValue(_timer->isActive() ? _timer->remainingTime() / 1000.0 : 0.0);
}
