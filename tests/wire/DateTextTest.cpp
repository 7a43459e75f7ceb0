#include "wire/DateText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "wire/CompactJson.h"

namespace {

TEST(DateText, FormsOfFixedTimes) {
  const struct {
    long long seconds;
    const char* dateTime;
    const char* dateMinute;
    const char* news;
    const char* match;
  } cases[] = {
      {0, "01/01/1970 00:00:00", "01/01/1970 00:00", "Thursday, 01/01/1970 00:00:00", "Thu - Jan 1, 1970 00:00"},
      {1615107900, "03/07/2021 09:05:00", "03/07/2021 09:05", "Sunday, 03/07/2021 09:05:00", "Sun - Mar 7, 2021 09:05"},
      {1677999840, "03/05/2023 07:04:00", "03/05/2023 07:04", "Sunday, 03/05/2023 07:04:00", "Sun - Mar 5, 2023 07:04"},
      {1582979696, "02/29/2020 12:34:56", "02/29/2020 12:34", "Saturday, 02/29/2020 12:34:56",
       "Sat - Feb 29, 2020 12:34"},
      {1709251200, "03/01/2024 00:00:00", "03/01/2024 00:00", "Friday, 03/01/2024 00:00:00", "Fri - Mar 1, 2024 00:00"},
      {-1, "12/31/1969 23:59:59", "12/31/1969 23:59", "Wednesday, 12/31/1969 23:59:59", "Wed - Dec 31, 1969 23:59"},
      {-14182940, "07/20/1969 20:17:40", "07/20/1969 20:17", "Sunday, 07/20/1969 20:17:40", "Sun - Jul 20, 1969 20:17"},
      // Years below a thousand keep four digits.
      {-59926608000, "01/01/0071 00:00:00", "01/01/0071 00:00", "Thursday, 01/01/0071 00:00:00", "Thu - Jan 1, 0071 00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(wire::dateTimeText(c.seconds), c.dateTime);
    EXPECT_EQ(wire::dateMinuteText(c.seconds), c.dateMinute);
    EXPECT_EQ(wire::newsDateText(c.seconds), c.news);
    EXPECT_EQ(wire::matchDateText(c.seconds), c.match);
  }
}

TEST(DateText, EveryWeekdayName) {
  // 4 to 10 January 1970: Sunday to Saturday.
  const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  for (int i = 0; i < 7; ++i) {
    const long long seconds = (3 + i) * 86400LL;
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(wire::newsDateText(seconds).substr(0, std::string(names[i]).size() + 2), std::string(names[i]) + ", ");
    EXPECT_EQ(wire::matchDateText(seconds).substr(0, 6), std::string(names[i]).substr(0, 3) + " - ");
  }
}

TEST(DateText, MemberOrUnknown) {
  const wire::Json object = wire::parse(
      R"({"whole":1615107900,"real":1615107900.0,"fraction":1.5,"text":"1615107900","none":null,"flag":true})");
  const struct {
    const char* key;
    const char* text;
  } cases[] = {
      {"whole", "03/07/2021 09:05:00"}, {"real", "03/07/2021 09:05:00"}, {"fraction", "Unknown"},
      {"text", "Unknown"},              {"none", "Unknown"},             {"flag", "Unknown"},
      {"absent", "Unknown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(wire::dateTimeText(object, c.key), c.text);
  }
  EXPECT_EQ(wire::dateTimeText(wire::Json::array({1}), "whole"), "Unknown");
  EXPECT_EQ(wire::dateTimeText(wire::Json(), "whole"), "Unknown");
}

// The machine's zone and locale must not move or reword a date.
TEST(DateText, IndependentOfZoneAndLocale) {
  const char* zone = std::getenv("TZ");
  const std::string savedZone = zone ? zone : "";
  setenv("TZ", "Pacific/Kiritimati", 1);
  tzset();
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  EXPECT_EQ(wire::newsDateText(1615107900), "Sunday, 03/07/2021 09:05:00");
  EXPECT_EQ(wire::matchDateText(1615107900), "Sun - Mar 7, 2021 09:05");
  std::setlocale(LC_ALL, "C");
  if (zone) {
    setenv("TZ", savedZone.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
