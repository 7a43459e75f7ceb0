/*
 * Computes each due time from the anchor and a frame number, so rounding does not accumulate.
 */
#include "platform/FrameSchedule.h"

namespace {
constexpr qint64 kNsPerSecond = 1'000'000'000;
constexpr qint64 kNsPerMs = 1'000'000;
}  // namespace

void FrameSchedule::restart(qint64 nowNs, int framesPerSecond) {
  _anchorNs = nowNs;
  _frame = 1;
  _framesPerSecond = qMax(0, framesPerSecond);
}

qint64 FrameSchedule::nextDueNs() const {
  if (_framesPerSecond == 0) return _anchorNs;
  return _anchorNs + _frame * kNsPerSecond / _framesPerSecond;
}

void FrameSchedule::advance(qint64 nowNs) {
  if (_framesPerSecond == 0) return;
  ++_frame;
  // At 60 frames per second and 100 ms after the anchor, 6 slots have passed, so frame 7 is next,
  // due near 116.7 ms; missed frames are skipped.
  if (nextDueNs() <= nowNs) _frame = (nowNs - _anchorNs) * _framesPerSecond / kNsPerSecond + 1;
}

int FrameSchedule::waitMs(qint64 nowNs) const {
  const qint64 ahead = nextDueNs() - nowNs;
  if (ahead <= 0) return 0;
  return static_cast<int>((ahead + kNsPerMs - 1) / kNsPerMs);
}
