#include "platform/FrameSchedule.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 kMs = 1'000'000;
constexpr qint64 kSecond = 1000 * kMs;

// Runs a timer that wakes exactly when asked and shows every frame it wakes for; returns
// the frames shown up to `until` and the moment the last of them was shown.
struct Walk {
  int frames = 0;
  qint64 lastNs = 0;
};
Walk walkTimer(int framesPerSecond, qint64 until) {
  FrameSchedule schedule;
  qint64 now = 0;
  schedule.restart(now, framesPerSecond);
  Walk walk;
  for (;;) {
    const qint64 wake = now + schedule.waitMs(now) * kMs;
    if (wake > until) return walk;
    now = wake;
    EXPECT_TRUE(schedule.due(now)) << "woke early at " << now;
    schedule.advance(now);
    ++walk.frames;
    walk.lastNs = now;
  }
}

// Whole-millisecond timers still give the cap's own rate: 60 frames in exactly one second,
// not 60 frames of 17 ms.
TEST(FrameSchedule, KeepsTheCapRateExactlyOverASecond) {
  for (const int cap : {60, 144, 150, 30, 7, 1}) {
    const Walk walk = walkTimer(cap, kSecond);
    EXPECT_EQ(walk.frames, cap) << cap << " frames per second";
    EXPECT_EQ(walk.lastNs, kSecond) << cap << " frames per second";
  }
}

TEST(FrameSchedule, ThreeThousandFramesAtSixtyTakeFiftySeconds) {
  const Walk walk = walkTimer(60, 50 * kSecond);
  EXPECT_EQ(walk.frames, 3000);
  EXPECT_EQ(walk.lastNs, 50 * kSecond);
}

TEST(FrameSchedule, AFrameIsNeverDueBeforeItsSlot) {
  FrameSchedule schedule;
  schedule.restart(0, 60);
  EXPECT_FALSE(schedule.due(16 * kMs));
  EXPECT_EQ(schedule.waitMs(16 * kMs), 1);
  EXPECT_EQ(schedule.waitMs(0), 17);
  EXPECT_TRUE(schedule.due(16'666'667));
}

// A frame shown three and a half slots late is followed by the next slot still ahead, not
// by a burst of the frames it missed.
TEST(FrameSchedule, ALateFrameSkipsTheSlotsItMissed) {
  FrameSchedule schedule;
  schedule.restart(0, 100);
  schedule.advance(45 * kMs);
  EXPECT_FALSE(schedule.due(45 * kMs));
  EXPECT_EQ(schedule.waitMs(45 * kMs), 5);
  schedule.advance(50 * kMs);
  EXPECT_EQ(schedule.waitMs(50 * kMs), 10);
}

TEST(FrameSchedule, UncappedFramesAreAlwaysDue) {
  FrameSchedule schedule;
  schedule.restart(5 * kMs, 0);
  EXPECT_TRUE(schedule.due(5 * kMs));
  EXPECT_EQ(schedule.waitMs(5 * kMs), 0);
  schedule.advance(6 * kMs);
  EXPECT_TRUE(schedule.due(6 * kMs));
  EXPECT_EQ(schedule.waitMs(6 * kMs), 0);
}

}  // namespace
