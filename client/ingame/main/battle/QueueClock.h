#pragma once
// How long a search has run: whole minutes and the seconds into the current minute, advanced
// by the frame time, and its text "MM:SS" (minutes grow past 99: 100:00).
#include <QString>

class QueueClock {
 public:
  void advance(double elapsedSeconds);
  void reset();

  int counter_minutes() const { return _minutes; }
  double counter_seconds() const { return _seconds; }
  QString text() const;

 private:
  int _minutes = 0;
  double _seconds = 0.0;
};
