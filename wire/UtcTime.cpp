#include "wire/UtcTime.h"

namespace wire {
namespace {

constexpr long long kSecondsPerDay = 86400;

struct CivilDate {
  long long year;
  int month;
  int day;
};

// Proleptic Gregorian date of a day counted from 1970-01-01, computed in 400-year eras
// (146097 days each) counted from 0000-03-01, so that leap days fall at the end of a year.
CivilDate civilFromDays(long long days) {
  const long long shifted = days + 719468;
  const long long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const long long dayOfEra = shifted - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

}  // namespace

UtcTime utcTime(long long unixSeconds) {
  // Floor division by hand: multiplying the day back would overflow near the lowest time.
  long long days = unixSeconds / kSecondsPerDay;
  long long secondOfDay = unixSeconds % kSecondsPerDay;
  if (secondOfDay < 0) {
    secondOfDay += kSecondsPerDay;
    --days;
  }
  const CivilDate date = civilFromDays(days);
  const int second = static_cast<int>(secondOfDay);
  // 1970-01-01 was a Thursday.
  const int weekday = static_cast<int>((days % 7 + 7 + 4) % 7);
  return {date.year, date.month, date.day, second / 3600, second / 60 % 60, second % 60, weekday};
}

}  // namespace wire
