/*
 * Checks the functions that derive one colour from another: darkened and lightened move red, green
 * and blue towards black or white, while withAlpha and alphaAdded change only the alpha. Results
 * are compared as fractions from 0 to 1, first for nested calls, then in a table for one call at a
 * time.
 */
#include "data/options/ColorVariants.h"

#include <gtest/gtest.h>

namespace {

using namespace color_variants;

// The tolerance of 0.001 is finer than one 8-bit step, 1/255 or about 0.0039, so it also catches a
// small rounding drift.
void expectChannels(const QColor& color, double red, double green, double blue, double alpha, const char* what) {
  EXPECT_NEAR(color.redF(), red, 1e-3) << what;
  EXPECT_NEAR(color.greenF(), green, 1e-3) << what;
  EXPECT_NEAR(color.blueF(), blue, 1e-3) << what;
  EXPECT_NEAR(color.alphaF(), alpha, 1e-3) << what;
}

TEST(ColorVariantsTest, TheLobbyStripesAndProgressColoursFromTheDefaults) {
  const QColor subtitles(0xff, 0xff, 0xff);
  const QColor windows(0x00, 0x20, 0x3c);
  const QColor progress(0xab, 0x1e, 0x2c);
  expectChannels(darkened(withAlpha(subtitles, 0.5), 0.75), 0.25, 0.25, 0.25, 0.5, "stripe A");
  // Lightening adds a share of the distance to 1: red 0 becomes 0.2, and green 32/255, about
  // 0.1255, becomes 0.1255 + 0.8745 * 0.2 = 0.3004.
  expectChannels(lightened(withAlpha(windows, 0.5), 0.2), 0.2, 0.3004, 0.3882, 0.5, "stripe B");
  const QColor border = alphaAdded(lightened(progress, 0.5), 1.0);
  expectChannels(border, (0xab / 255.0 + 1) / 2, (0x1e / 255.0 + 1) / 2, (0x2c / 255.0 + 1) / 2, 1.0, "border");
  expectChannels(alphaAdded(progress, -0.9), 0xab / 255.0, 0x1e / 255.0, 0x2c / 255.0, 0.1, "shadow");
}

TEST(ColorVariantsTest, VariantsTable) {
  const QColor half = QColor::fromRgbF(0.5f, 0.2f, 1.0f, 0.4f);
  const struct {
    const char* what;
    QColor color;
    double red, green, blue, alpha;
  } cases[] = {
      {"darkened by 0", darkened(half, 0), 0.5, 0.2, 1.0, 0.4},
      {"darkened by 0.3", darkened(half, 0.3), 0.35, 0.14, 0.7, 0.4},
      {"darkened by 1", darkened(half, 1), 0, 0, 0, 0.4},
      {"lightened by 0.5", lightened(half, 0.5), 0.75, 0.6, 1.0, 0.4},
      {"lightened by 1", lightened(half, 1), 1, 1, 1, 0.4},
      {"alpha set", withAlpha(half, 0.9), 0.5, 0.2, 1.0, 0.9},
      // A translucent colour's alpha is set, not multiplied.
      {"alpha set on translucent", withAlpha(QColor(0, 0x20, 0x3c, 0x40), 0.5), 0, 0x20 / 255.0, 0x3c / 255.0, 0.5},
      {"alpha added past 1", alphaAdded(half, 1), 0.5, 0.2, 1.0, 1.0},
      {"alpha taken below 0", alphaAdded(half, -0.9), 0.5, 0.2, 1.0, 0.0},
      {"alpha set above 1", withAlpha(half, 3), 0.5, 0.2, 1.0, 1.0},
      {"alpha set below 0", withAlpha(half, -1), 0.5, 0.2, 1.0, 0.0},
  };
  for (const auto& c : cases) expectChannels(c.color, c.red, c.green, c.blue, c.alpha, c.what);
}

}  // namespace
