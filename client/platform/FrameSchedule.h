#pragma once
// When the frames of a capped clock are due: frame n falls n / framesPerSecond seconds after
// the anchor, so the rate holds exactly in the long run although timers count whole
// milliseconds. A frame that comes late does not pull the later ones forward.
#include <QtGlobal>

class FrameSchedule {
 public:
  // Counts frames afresh from nowNs; 0 frames per second means uncapped.
  void restart(qint64 nowNs, int framesPerSecond);
  // Whether the next frame is due at nowNs.
  bool due(qint64 nowNs) const { return nowNs >= nextDueNs(); }
  // The next frame has been shown at nowNs: the one after is the first slot still ahead.
  void advance(qint64 nowNs);
  // Whole milliseconds from nowNs until the next frame is due, rounded up so a frame never
  // comes early; 0 when it is due already or the clock is uncapped.
  int waitMs(qint64 nowNs) const;

 private:
  qint64 nextDueNs() const;

  qint64 _anchorNs = 0;
  qint64 _frame = 1;
  int _framesPerSecond = 0;
};
