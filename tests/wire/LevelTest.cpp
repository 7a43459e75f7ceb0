#include "wire/Level.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr long long kMaxXp = std::numeric_limits<long long>::max();

TEST(Level, Boundaries) {
  const struct {
    long long xp;
    int level;
  } cases[] = {
      {-kMaxXp - 1, 1}, {-1, 1}, {0, 1}, {327, 1}, {328, 2}, {542, 2}, {543, 3}, {791, 3}, {792, 4},
      // Where the square root of the real formula is too coarse to find the boundary.
      {170000012999999999, 99999999},
      {170000013000000000, 100000000},
      {9208832095679999999, 735999999},
      {9208832095680000000, 736000000},
      {kMaxXp, 736580810},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xp);
    EXPECT_EQ(wire::level(c.xp), c.level);
  }
}

TEST(Level, StartsOfLevels) {
  const struct {
    int level;
    long long start;
  } cases[] = {
      {0, 0}, {1, 0}, {2, 328}, {3, 543}, {4, 792}, {100000000, 170000013000000000}, {736580810, 9223372019979859000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(wire::levelStart(c.level), c.start);
  }
}

// Counting up point by point, the level rises exactly where the next one starts.
TEST(Level, RisesExactlyAtEachStart) {
  int expected = 1;
  for (long long xp = 0; xp <= 2000000; ++xp) {
    if (xp == wire::levelStart(expected + 1)) ++expected;
    ASSERT_EQ(wire::level(xp), expected) << "xp " << xp;
  }
}

TEST(Level, Progress) {
  const struct {
    long long xp;
    double progress;
  } cases[] = {
      {-kMaxXp - 1, 0},
      {-50, 0},
      {0, 0},
      {164, 50},
      {327, 32700.0 / 328},
      {328, 0},
      {400, 7200.0 / 215},
      {542, 21400.0 / 215},
      {543, 0},
      {170000012999999999, 99.99999997058823},
      {kMaxXp, 67.38175539022711},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xp);
    EXPECT_DOUBLE_EQ(wire::levelProgress(c.xp), c.progress);
  }
  EXPECT_NEAR(wire::levelProgress(400), 33.5, 0.05);
}

TEST(Level, ProgressStaysBelowAHundred) {
  for (const long long lastPoint : {327LL, 542LL, 791LL, 170000012999999999LL, 9208832095679999999LL}) {
    SCOPED_TRACE(lastPoint);
    EXPECT_LT(wire::levelProgress(lastPoint), 100.0);
    EXPECT_GT(wire::levelProgress(lastPoint), 99.0);
  }
}

}  // namespace
