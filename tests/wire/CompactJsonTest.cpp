/*
 * Checks how JSON is written compactly and parsed leniently towards callers: parse() reports bad
 * text as a discarded value, and compact() replaces bad bytes, neither of them throwing. Most
 * tests go through both functions, so that what one writes is also read by the other or compared
 * with an exact text. Together they pin down number forms, member order, escapes and the limits of
 * the parsed view.
 */
#include "wire/CompactJson.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::literals;

// JSON texts as another writer may send them, and the compact text of what they parse to.
const struct {
  const char* json;
  // Whole reals lose their fraction and exponent, so 1.25e2 becomes 125, and -0.0 loses its sign.
  // Integers keep all their digits up to the limits of signed and unsigned 64 bits.
  const char* compact;
} kTexts[] = {
    {"12.0", "12"},
    {"-3.0", "-3"},
    {"1.25e2", "125"},
    {"-0.0", "0"},
    {"0.5", "0.5"},
    {"-2.75", "-2.75"},
    {"0.1", "0.1"},
    {"9007199254740991.0", "9007199254740991"},
    {"12345678901234567890", "12345678901234567890"},
    {"-9223372036854775808", "-9223372036854775808"},
    {"[ 1.0, 2.5, { \"a\" : 3.0 } ]", "[1,2.5,{\"a\":3}]"},
    {" {\n \"zeta\" : 1 ,\t\"alpha\" : { \"delta\" : [ ] , \"beta\" : { } } , \"mid\" : null } ",
     R"({"zeta":1,"alpha":{"delta":[],"beta":{}},"mid":null})"},
    {R"({"b":true,"a":false,"b2":"x"})", R"({"b":true,"a":false,"b2":"x"})"},
    {R"("quote \" backslash \\ newline \n tab \t bell \u0007")", R"("quote \" backslash \\ newline \n tab \t bell \u0007")"},
    {R"("slash / stays")", R"("slash / stays")"},
    {R"("\u00e7\u00e3o")", "\"ção\""},
    {R"({"key \"q\"":"v"})", R"({"key \"q\"":"v"})"},
    {R"("")", R"("")"},
    {"\"del \x7f stays\"", "\"del \x7f stays\""},
    {R"({"n":-9223372036854775808,"u":18446744073709551615,"t":true,"z":null})",
     R"({"n":-9223372036854775808,"u":18446744073709551615,"t":true,"z":null})"},
};

TEST(CompactJson, WritesParsedTexts) {
  for (const auto& t : kTexts) {
    SCOPED_TRACE(t.json);
    const wire::Json value = wire::parse(t.json);
    ASSERT_FALSE(value.is_discarded());
    EXPECT_EQ(wire::compact(value), t.compact);
  }
}

// Members must come out in the order they were added, not sorted: slot2 stays before slot0 and "z"
// before "a". The reals 7.0 and 2.0 are written as 7 and 2.
TEST(CompactJson, KeepsInsertionOrderOfBuiltObjects) {
  wire::Json body;
  body["sk"] = "k";
  body["id"] = 7.0;
  body["team"]["slot2"] = 3;
  body["team"]["slot0"] = 1;
  body["actions"] = wire::Json::array({wire::Json{{"z", 1}, {"a", 2.0}}});
  EXPECT_EQ(wire::compact(body), R"({"sk":"k","id":7,"team":{"slot2":3,"slot0":1},"actions":[{"z":1,"a":2}]})");
}

TEST(CompactJson, ReplacesBytesThatAreNoUtf8) {
  // Each bad byte, in a key or in a value, becomes U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(wire::compact(wire::Json{{"name\xff", "a\xfe"}}), "{\"name\xef\xbf\xbd\":\"a\xef\xbf\xbd\"}");
}

// Reals beyond 2^53 need not be written as whole numbers, but they must come back unchanged.
TEST(CompactJson, LargeRealsComeBackUnchanged) {
  // Runs from 2^53, where doubles stop holding every whole number, to the largest finite double
  // and the smallest positive one.
  for (double real : {9007199254740992.0, 1e16, 1e20, -1e20, 1.5e300, 1.7976931348623157e308, 5e-324}) {
    SCOPED_TRACE(real);
    const std::string text = wire::compact(wire::Json(real));
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_FALSE(text.ends_with(".0")) << text;
    const wire::Json back = wire::parse(text);
    ASSERT_TRUE(back.is_number()) << text;
    EXPECT_EQ(back.get<double>(), real) << text;
  }
}

TEST(CompactJson, InvalidUtf8IsReplacedNotThrown) {
  wire::Json value;
  // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
  // one.
  value["bad\xfe"s] = "a\xff" "b"s;
  std::string text;
  ASSERT_NO_THROW(text = wire::compact(value));
  EXPECT_EQ(text, "{\"bad\xEF\xBF\xBD\":\"a\xEF\xBF\xBD" "b\"}");
  EXPECT_FALSE(wire::parse(text).is_discarded());
}

TEST(CompactJson, NonJsonIsDiscardedWithoutThrowing) {
  // The sv suffix keeps embedded NUL bytes in the view. Without it the text before "\0junk" would
  // end at the NUL and be valid JSON.
  const std::string_view texts[] = {"",        " ",         "{",      "}",      "abc",   R"({"a":})",
                                    "[1,]",    "{'a':1}",   "nul",    "{} x",   "01",    "NaN",
                                    "\"open",  "[1 2]",     "{\"a\" 1}", "\xff",  "1.",    "--1",
                                    "\"a\0b\""sv, "{\"id\":\"1\"}\0junk"sv, "\0"sv};
  for (std::string_view text : texts) {
    // Prints control and NUL bytes as escapes, so a failing text can be read in the trace.
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    wire::Json value;
    ASSERT_NO_THROW(value = wire::parse(text));
    EXPECT_TRUE(value.is_discarded());
  }
}

TEST(CompactJson, ParsesOnlyTheGivenView) {
  const std::string buffer = R"({"a":1}garbage)";
  // The first seven characters are exactly {"a":1}; reading past the view's end would meet
  // "garbage" and discard the value.
  const wire::Json value = wire::parse(std::string_view(buffer).substr(0, 7));
  ASSERT_TRUE(value.is_object());
  EXPECT_EQ(wire::compact(value), R"({"a":1})");
}

}  // namespace
