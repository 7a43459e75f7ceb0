/*
 * Checks wire::utcTime in two ways. The first test keeps its own calendar with isLeap and
 * daysInMonth, moves it on one day per step and compares the date and weekday. The second compares
 * chosen seconds with full breakdowns, time of day included.
 */
#include "wire/UtcTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

bool isLeap(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(long long year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Months count from 1, so month - 1 indexes the table, and a leap February never reaches it.
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// Walks a plain day-after-day calendar across four thousand years, from 1 January of year 0
// (proleptic Gregorian), against the breakdown of noon of each day.
TEST(UtcTime, AgreesWithACalendarCountedDayByDay) {
  constexpr long long kDaysFromYear0To1970 = 719528;
  long long year = 0;
  int month = 1;
  int day = 1;
  int weekday = 6;  // 1 January of year 0 was a Saturday
  for (long long days = -kDaysFromYear0To1970; days < 4000LL * 365; ++days) {
    // Noon on days before 1970 is a negative count: day -1 gives -43200, which a division rounding
    // towards zero would place on day 0.
    const wire::UtcTime time = wire::utcTime(days * 86400 + 12 * 3600);
    ASSERT_EQ(time.year, year) << "day " << days;
    ASSERT_EQ(time.month, month) << "day " << days;
    ASSERT_EQ(time.day, day) << "day " << days;
    ASSERT_EQ(time.weekday, weekday) << "day " << days;
    // Weekdays run from 0 for Sunday to 6 for Saturday.
    weekday = (weekday + 1) % 7;
    if (++day > daysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
}

TEST(UtcTime, Breakdowns) {
  const struct {
    long long seconds;
    wire::UtcTime time;
  } cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 4}},
      {-1, {1969, 12, 31, 23, 59, 59, 3}},
      {-86400, {1969, 12, 31, 0, 0, 0, 3}},
      {-86401, {1969, 12, 30, 23, 59, 59, 2}},
      {1582979696, {2020, 2, 29, 12, 34, 56, 6}},
      {951868799, {2000, 2, 29, 23, 59, 59, 2}},
      {2147483648, {2038, 1, 19, 3, 14, 8, 2}},
      {-2208988800, {1900, 1, 1, 0, 0, 0, 1}},
      // The ends of the range break down without overflow.
      {std::numeric_limits<long long>::max(), {292277026596, 12, 4, 15, 30, 7, 0}},
      {std::numeric_limits<long long>::min(), {-292277022657, 1, 27, 8, 29, 52, 0}},
  };
  for (const auto& c : cases) {
    // Names the failing input, since EXPECT goes on to the remaining fields and cases.
    SCOPED_TRACE(c.seconds);
    const wire::UtcTime t = wire::utcTime(c.seconds);
    EXPECT_EQ(t.year, c.time.year);
    EXPECT_EQ(t.month, c.time.month);
    EXPECT_EQ(t.day, c.time.day);
    EXPECT_EQ(t.hour, c.time.hour);
    EXPECT_EQ(t.minute, c.time.minute);
    EXPECT_EQ(t.second, c.time.second);
    EXPECT_EQ(t.weekday, c.time.weekday);
  }
}

}  // namespace
