// The loading bar's label and fill colour.
#include <gtest/gtest.h>

#include "ingame/loading/LoadingProgressBar.h"

// 29 of 100 is a trap for floating point: 0.29 * 100 comes out just under 29 as a double, and
// cutting that off would show 28.99.
TEST(LoadingProgressBar, LabelHasTwoDecimalsCutOffNotRounded) {
  const struct {
    qint64 loaded, total;
    const char* text;
  } cases[] = {
      {0, 20, "0.00"},     {1, 3, "33.33"},       {2, 3, "66.66"},  // not 66.67
      {29, 100, "29.00"},  {999, 1000, "99.90"},  {9999, 10000, "99.99"},
      {19999, 20000, "99.99"},                                      // 99.995 is not 100.00
      {1, 1, "100.00"},    {20, 20, "100.00"},    {7, 8, "87.50"},
      {1, 7, "14.28"},     {21, 20, "100.00"},    // the bar stops at full
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadingProgressBar::shareText(c.loaded, c.total).toStdString(), c.text) << c.loaded << "/" << c.total;
  }
  EXPECT_EQ(LoadingProgressBar::shareText(3, 0), QString());
}

// Each channel is blended on its own. At 50 the red is halfway from 73 to 0, 36.5, rounded to 37,
// which is hex 25. Shares outside 0 to 100 take the colour of the nearer end.
TEST(LoadingProgressBar, FillBlendsFromLightToDeepBlue) {
  const struct {
    double share;
    const char* colour;
  } cases[] = {
      {0, "#49a1d6"}, {100, "#00203c"}, {50, "#256189"}, {25, "#3781b0"}, {-5, "#49a1d6"}, {140, "#00203c"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadingProgressBar::fillColor(c.share).name().toStdString(), c.colour) << c.share;
  }
}
