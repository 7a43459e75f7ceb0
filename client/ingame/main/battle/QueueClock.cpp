/*
 * Adds frame times into minutes and seconds; a zero, negative or NaN step changes nothing, and the
 * text cuts seconds down, so 59.9 reads 59.
 */
#include "ingame/main/battle/QueueClock.h"

#include <cmath>

void QueueClock::advance(double elapsedSeconds) {
  if (!(elapsedSeconds > 0.0)) return;
  _seconds += elapsedSeconds;
  if (_seconds >= 60.0) {
    _minutes += 1;
    _seconds = 0.0;
  }
}

void QueueClock::reset() {
  _minutes = 0;
  _seconds = 0.0;
}

QString QueueClock::text() const {
  const int wholeSeconds = static_cast<int>(std::floor(_seconds));
  return QStringLiteral("%1:%2").arg(_minutes, 2, 10, QLatin1Char('0')).arg(wholeSeconds, 2, 10, QLatin1Char('0'));
}
