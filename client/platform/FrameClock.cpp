#include "platform/FrameClock.h"

#include <QMetaMethod>

#include <algorithm>

FrameClock::FrameClock(QObject* parent) : QObject(parent) {
  // One shot per frame, each aimed at its own slot, so late wake-ups do not add up.
  _timer.setTimerType(Qt::PreciseTimer);
  _timer.setSingleShot(true);
  connect(&_timer, &QTimer::timeout, this, &FrameClock::onTimer);
  _sinceCreation.start();
}

void FrameClock::setFramesPerSecond(int framesPerSecond) {
  _framesPerSecond = std::max(0, framesPerSecond);
  if (running()) resume();
}

void FrameClock::start() {
  _started = true;
  if (listened() && !running()) resume();
}

void FrameClock::stop() {
  _started = false;
  _timer.stop();
}

void FrameClock::step(double elapsedSeconds) {
  ++_frames;
  emit tick(elapsedSeconds);
}

void FrameClock::connectNotify(const QMetaMethod& signal) {
  if (signal == QMetaMethod::fromSignal(&FrameClock::tick) && _started && !running()) resume();
}

// Receivers that are destroyed do not always say so; asking the signal itself is exact.
bool FrameClock::listened() const { return isSignalConnected(QMetaMethod::fromSignal(&FrameClock::tick)); }

void FrameClock::resume() {
  const qint64 now = _sinceCreation.nsecsElapsed();
  _lastTickNs = now;
  _schedule.restart(now, _framesPerSecond);
  _timer.start(_schedule.waitMs(now));
}

void FrameClock::onTimer() {
  if (!listened()) return;
  const qint64 now = _sinceCreation.nsecsElapsed();
  if (_schedule.due(now)) {
    const double elapsed = static_cast<double>(now - _lastTickNs) / 1e9;
    _lastTickNs = now;
    _schedule.advance(now);
    step(elapsed);
  }
  // A receiver may have stopped or restarted the clock, or let go of the last connection.
  if (!_started || running() || !listened()) return;
  _timer.start(_schedule.waitMs(_sinceCreation.nsecsElapsed()));
}
