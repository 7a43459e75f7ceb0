#include "wire/Fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "wire/CompactJson.h"

namespace {

using wire::Json;

// Values as ids and counts arrive, read as a whole number and as a text.
const struct {
  const char* json;
  std::optional<long long> whole;
  std::optional<std::string> text;
} kValues[] = {
    {R"("12")", 12, "12"},
    {"12", 12, "12"},
    {"12.0", 12, "12"},
    {R"("12.0")", 12, "12.0"},
    {R"("-3")", -3, "-3"},
    {"-3", -3, "-3"},
    {"-0.0", 0, "0"},
    {R"("")", std::nullopt, ""},
    {R"("12a")", std::nullopt, "12a"},
    {R"(" 12")", std::nullopt, " 12"},
    {R"("0x1A")", std::nullopt, "0x1A"},
    {R"("1.5")", std::nullopt, "1.5"},
    {"1.5", std::nullopt, "1.5"},
    {R"("nan")", std::nullopt, "nan"},
    {R"("inf")", std::nullopt, "inf"},
    {"true", std::nullopt, std::nullopt},
    {"false", std::nullopt, std::nullopt},
    {"null", std::nullopt, std::nullopt},
    {"[]", std::nullopt, std::nullopt},
    {"[12]", std::nullopt, std::nullopt},
    {"{}", std::nullopt, std::nullopt},
    // The same whole number as a text and as a number reads the same.
    {R"("10000000000000000")", 10000000000000000, "10000000000000000"},
    {"10000000000000000", 10000000000000000, "10000000000000000"},
    {R"("9223372036854775807")", 9223372036854775807, "9223372036854775807"},
    {"9223372036854775807", 9223372036854775807, "9223372036854775807"},
    // Too large for a whole number, however it is written.
    {R"("99999999999999999999")", std::nullopt, "99999999999999999999"},
    {"99999999999999999999", std::nullopt, "100000000000000000000"},
    {"9223372036854775808", std::nullopt, "9223372036854775808"},
};

TEST(Fields, WholeAndTextOfValues) {
  for (const auto& v : kValues) {
    SCOPED_TRACE(v.json);
    const Json value = wire::parse(v.json);
    ASSERT_FALSE(value.is_discarded());
    EXPECT_EQ(wire::toWhole(value), v.whole);
    EXPECT_EQ(wire::toText(value), v.text);
  }
}

TEST(Fields, MembersWithFallback) {
  const Json object = wire::parse(R"({"id":"12","count":7.0,"name":"Ash","flag":true,"none":null,"list":[1]})");
  const struct {
    const char* key;
    long long whole;
    std::string text;
  } cases[] = {
      {"id", 12, "12"},        {"count", 7, "7"},  {"name", -1, "Ash"}, {"flag", -1, "?"},
      {"none", -1, "?"},       {"list", -1, "?"},  {"absent", -1, "?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(wire::wholeOr(object, c.key, -1), c.whole);
    EXPECT_EQ(wire::textOr(object, c.key, "?"), c.text);
  }
  for (const Json& notObject : {Json(), Json::array({object}), Json("id"), wire::parse("{")}) {
    SCOPED_TRACE(notObject.dump());
    EXPECT_EQ(wire::wholeOr(notObject, "id", -1), -1);
    EXPECT_EQ(wire::textOr(notObject, "id", "?"), "?");
  }
}

}  // namespace
