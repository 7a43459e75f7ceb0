#include "platform/FrameClock.h"

#include <algorithm>
#include <cmath>

FrameClock::FrameClock(QObject* parent) : QObject(parent) {
  _timer.setTimerType(Qt::PreciseTimer);
  connect(&_timer, &QTimer::timeout, this, &FrameClock::onTimer);
  setFramesPerSecond(kDefaultFramesPerSecond);
}

void FrameClock::setFramesPerSecond(int framesPerSecond) {
  _framesPerSecond = std::max(0, framesPerSecond);
  // A zero interval fires whenever the event loop is idle, which is what "uncapped" means.
  _timer.setInterval(_framesPerSecond > 0 ? static_cast<int>(std::lround(1000.0 / _framesPerSecond)) : 0);
}

void FrameClock::start() {
  _sinceLastFrame.start();
  _timer.start();
}

void FrameClock::stop() { _timer.stop(); }

void FrameClock::step(double elapsedSeconds) {
  ++_frames;
  emit tick(elapsedSeconds);
}

void FrameClock::onTimer() {
  const double elapsed = static_cast<double>(_sinceLastFrame.nsecsElapsed()) / 1e9;
  _sinceLastFrame.restart();
  step(elapsed);
}
