#include "wire/Hex.h"

#include <gtest/gtest.h>

namespace {

TEST(Hex, WritesTwoLowerCaseDigitsAByteAndReadsThemBack) {
  const struct {
    std::string bytes;
    const char* hex;
  } kCases[] = {
      {"", ""}, {std::string(1, '\0'), "00"}, {"\x01\x7f\x80\xff", "017f80ff"}, {"Triad", "5472696164"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(wire::hexOf(c.bytes), c.hex);
    EXPECT_EQ(wire::bytesOfHex(c.hex), c.bytes) << c.hex;
  }
}

TEST(Hex, ReadsNothingButPairsOfLowerCaseDigits) {
  for (const char* hex : {"0", "abc", "0g", "AB", "12 3", "x1", "-1"}) EXPECT_EQ(wire::bytesOfHex(hex), std::nullopt) << hex;
}

}  // namespace
