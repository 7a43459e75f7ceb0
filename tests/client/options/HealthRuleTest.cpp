/*
 * Checks the pure arithmetic behind the health bar, with neither a widget nor a clock: a timed
 * step toward a target, the fill colour for a value and the number printed on the bar. Literal
 * values go straight into health_rule and the results are compared.
 */
#include "window/options/HealthRule.h"

#include <gtest/gtest.h>

namespace {

TEST(HealthRuleTest, AStepRunsTowardTheTargetAndNeverPassesIt) {
  // The last two cases pin the outer bounds: -5 moves to -4.9 and comes back as 0, 120 moves to
  // 119.9 and comes back as 100.
  const struct {
    double current, target, speed, dt, expected;
  } cases[] = {
      {35, 100, 30, 1.0, 65},  {95, 100, 30, 1.0, 100}, {100, 1, 30, 0.5, 85}, {10, 1, 30, 1.0, 1},
      {50, 50, 30, 1.0, 50},   {1, 100, 30, 100, 100},  {100, 1, 30, 100, 1},  {20, 0, 30, 1.0, 0},
      {-5, 10, 1, 0.1, 0},     {120, 90, 1, 0.1, 100},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(health_rule::step(c.current, c.target, c.speed, c.dt), c.expected)
        << c.current << " -> " << c.target;
  }
}

TEST(HealthRuleTest, TheFillBlendsRedYellowGreenAtTheExactFraction) {
  EXPECT_EQ(health_rule::color(50).rgb(), QColor(0xff, 0xcc, 0x00).rgb());
  EXPECT_EQ(health_rule::color(100).rgb(), QColor(0x3b, 0xdf, 0x3f).rgb());
  EXPECT_EQ(health_rule::color(0).rgb(), QColor(0xff, 0x00, 0x00).rgb());
  // 35: 70 % of the way from red to yellow; 75: half-way from yellow to green.
  const QColor at35 = health_rule::color(35);
  // 0xcc / 255 is 0.8, so green is 0.56 here. Rounding the blend to 8-bit channels would give 143
  // / 255, about 0.0008 off, and fail.
  EXPECT_NEAR(at35.greenF(), 0.7 * 0xcc / 255.0, 1e-4);
  EXPECT_NEAR(at35.redF(), 1.0, 1e-4);
  const QColor at75 = health_rule::color(75);
  EXPECT_NEAR(at75.redF(), (0xff + (0x3b - 0xff) * 0.5) / 255.0, 1e-4);
  EXPECT_NEAR(at75.greenF(), (0xcc + (0xdf - 0xcc) * 0.5) / 255.0, 1e-4);
  EXPECT_NEAR(at75.blueF(), (0x3f * 0.5) / 255.0, 1e-4);
  // 1 is nearly red.
  EXPECT_NEAR(health_rule::color(1).greenF(), 0.02 * 0xcc / 255.0, 1e-4);
}

TEST(HealthRuleTest, TheNumberIsRoundedUpAndKeptWithinTheBar) {
  const struct {
    double current;
    const char* text;
  } cases[] = {{99.5, "100"}, {0.4, "1"}, {35, "35"}, {34.01, "35"}, {0, "0"}, {120, "100"}, {-3, "0"}};
  for (const auto& c : cases) EXPECT_EQ(health_rule::number(c.current), c.text) << c.current;
}

}  // namespace
