// The queue clock: minutes and seconds of a search, advanced frame by frame.
#include <gtest/gtest.h>

#include "ingame/main/battle/QueueClock.h"

namespace {

void run(QueueClock& clock, double seconds, double frame = 1.0 / 60.0) {
  const int frames = static_cast<int>(seconds / frame + 0.5);
  for (int i = 0; i < frames; ++i) clock.advance(frame);
}

TEST(QueueClockTest, StartsAtZero) { EXPECT_EQ(QueueClock().text().toStdString(), "00:00"); }

TEST(QueueClockTest, OneMinuteAndFiveSecondsReadAsOneZeroFive) {
  QueueClock clock;
  run(clock, 65.5);
  EXPECT_EQ(clock.counter_minutes(), 1);
  EXPECT_EQ(clock.text().toStdString(), "01:05");
}

TEST(QueueClockTest, TextTable) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Seconds drop their fraction; minutes keep at least two digits and grow past 99.
  const Case cases[] = {{0.75, "00:00"}, {7.5, "00:07"}, {59.75, "00:59"}, {187.25, "03:07"}, {600.0, "10:00"}};
  for (const Case& c : cases) {
    QueueClock clock;
    run(clock, c.seconds, 0.25);
    EXPECT_EQ(clock.text().toStdString(), c.text) << c.seconds;
  }
}

TEST(QueueClockTest, MinutesBeyondNinetyNineGrow) {
  QueueClock clock;
  run(clock, 100 * 60.0, 0.5);
  EXPECT_EQ(clock.text().toStdString(), "100:00");
}

TEST(QueueClockTest, ResetHoldsZero) {
  QueueClock clock;
  run(clock, 75.0);
  clock.reset();
  EXPECT_EQ(clock.text().toStdString(), "00:00");
  clock.advance(-3.0);
  EXPECT_EQ(clock.text().toStdString(), "00:00");
}

}  // namespace
