/*
 * Checks the text form of colours both ways: colorFromText reads six or eight hex digits with
 * alpha leading, and colorToText writes eight lower-case digits. Texts that are no colour give an
 * empty optional.
 */
#include "data/options/ColorText.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorTextTest, SixOrEightHexDigitsWithTheAlphaFirst) {
  const struct {
    const char* text;
    QColor color;
  } cases[] = {
      {"ffffff", QColor(255, 255, 255, 255)},  {"00203c", QColor(0x00, 0x20, 0x3c, 255)},
      {"e600203c", QColor(0x00, 0x20, 0x3c, 0xe6)}, {"AB1E2C", QColor(0xab, 0x1e, 0x2c, 255)},
      {"00000000", QColor(0, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    const std::optional<QColor> color = colorFromText(QString::fromLatin1(c.text));
    ASSERT_TRUE(color) << c.text;
    EXPECT_EQ(color->rgba(), c.color.rgba()) << c.text;
  }
}

TEST(ColorTextTest, OtherTextsAreNoColour) {
  for (const char* text : {"", "fff", "fffffff", "fffffffff", "0x2033", "+12345", " 12345", "gggggg", "12345-"}) {
    EXPECT_FALSE(colorFromText(QString::fromLatin1(text))) << text;
  }
  // U+0661 is a digit outside Latin-1, so it needs its own line; the text has six characters, so
  // its length alone would not rule it out.
  EXPECT_FALSE(colorFromText(QStringLiteral("12345\u0661")));
}

TEST(ColorTextTest, WrittenAsEightLowerCaseDigits) {
  EXPECT_EQ(colorToText(QColor(255, 255, 255)), "ffffffff");
  EXPECT_EQ(colorToText(QColor(0x00, 0x20, 0x3c, 0xe6)), "e600203c");
  EXPECT_EQ(colorToText(*colorFromText("AB1E2C")), "ffab1e2c");
}

}  // namespace
