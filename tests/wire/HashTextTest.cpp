#include "wire/HashText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

#include "wire/CompactJson.h"

namespace {

// Values as they arrive in record texts, and the text each adds to a record hash.
const struct {
  const char* json;
  const char* text;
} kValues[] = {
    {R"("Ember")", "Ember"},
    {R"("")", ""},
    {R"("12.50")", "12.50"},
    {R"("ação")", "ação"},
    {"null", "Null"},
    {"true", "True"},
    {"false", "False"},
    {"12", "12"},
    {"12.0", "12"},
    {"0.5", "0.5"},
    {"-3", "-3"},
    {"-3.0", "-3"},
    {"0", "0"},
    {"-0.0", "0"},
    {"-0.0000001", "0"},
    {"1e-7", "0"},
    {"0.1234567", "0.123457"},
    {"0.9999999", "1"},
    {"2.25", "2.25"},
    {"123456789.5", "123456789.5"},
    {"9007199254740992", "9007199254740992"},
    {"9007199254740992.0", "9007199254740992"},
    {"1e20", "100000000000000000000"},
    {"-1.5e20", "-150000000000000000000"},
};

void expectValueTexts() {
  for (const auto& v : kValues) {
    SCOPED_TRACE(v.json);
    const wire::Json value = wire::parse(v.json);
    ASSERT_FALSE(value.is_discarded());
    EXPECT_EQ(wire::hashText(value), v.text);
  }
}

// Reals at the ends of the range are written in full: no exponent, no lost digits.
void expectFullReals() {
  for (double real : {1e300, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()}) {
    SCOPED_TRACE(real);
    char reference[400];
    std::snprintf(reference, sizeof reference, "%.0f", real);
    EXPECT_EQ(wire::numberText(real), reference);
  }
}

TEST(HashText, ValuesOfRecordTexts) { expectValueTexts(); }

TEST(HashText, LargestRealsInFull) { expectFullReals(); }

TEST(HashText, ContainersAsCompactJson) {
  EXPECT_EQ(wire::hashText(wire::parse(R"({ "b": [1.0, 2.5], "a": {} })")), R"({"b":[1,2.5],"a":{}})");
  EXPECT_EQ(wire::hashText(wire::parse("[ ]")), "[]");
}

// The C and C++ global locales switched to one that writes decimal commas, and restored.
class CommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    savedC_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "es_ES.UTF-8",
                             "it_IT.UTF-8", "pt_BR.UTF-8", "ru_RU.UTF-8"}) {
      try {
        std::locale::global(std::locale(name));
      } catch (const std::runtime_error&) {
        continue;
      }
      std::setlocale(LC_ALL, name);
      if (std::string(std::localeconv()->decimal_point) == ",") return;
    }
    restore();
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  void TearDown() override { restore(); }

  void restore() {
    std::locale::global(savedCpp_);
    std::setlocale(LC_ALL, savedC_.c_str());
  }

  std::locale savedCpp_;
  std::string savedC_;
};

TEST_F(CommaLocale, WritesDecimalCommasItself) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 0.5);
  ASSERT_STREQ(text, "0,5");
}

TEST_F(CommaLocale, ValuesOfRecordTexts) { expectValueTexts(); }

TEST_F(CommaLocale, LargestRealsInFull) { expectFullReals(); }

}  // namespace
