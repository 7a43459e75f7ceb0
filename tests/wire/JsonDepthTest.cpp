#include "wire/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(std::size_t depth, const std::string& inner = "") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

const struct {
  std::string text;
  std::size_t maxDepth;
  bool within;
} kCases[] = {
    {"", 64, true},
    {"12", 0, true},
    {"[]", 0, false},
    {"[]", 1, true},
    {nested(64, "1"), 64, true},
    {nested(65, "1"), 64, false},
    {"{\"a\":{\"b\":[1,{\"c\":[]}]}}", 5, true},
    {"{\"a\":{\"b\":[1,{\"c\":[]}]}}", 4, false},
    // Siblings do not add up: only the depth counts.
    {"[[],[],[],[]]", 2, true},
    // Brackets in strings are text, escaped quotes included.
    {"[\"[[[[[[\"]", 1, true},
    {"[\"\\\"[[[[\"]", 1, true},
    {"[\"\\\\\",[[]]]", 2, false},
    // An unended text is judged by what it opens.
    {std::string(55000, '['), 64, false},
    {"{\"id\":" + nested(55000) + ",\"x\":1}", 64, false},
    {"]]]][", 1, true},
};

TEST(JsonDepth, JudgesTheDepthOfTheText) {
  for (const auto& c : kCases) {
    EXPECT_EQ(wire::nestsWithin(c.text, c.maxDepth), c.within) << c.text.substr(0, 40) << " within " << c.maxDepth;
  }
}

}  // namespace
