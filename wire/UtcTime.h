#pragma once
// A Unix time broken down in UTC, the same on every machine whatever its time zone.
namespace wire {

struct UtcTime {
  long long year;
  int month;    // 1 to 12
  int day;      // 1 to 31
  int hour;
  int minute;
  int second;
  int weekday;  // 0 Sunday to 6 Saturday
};

// Any whole-second time, before 1970 as well; no overflow over the whole range.
UtcTime utcTime(long long unixSeconds);

}  // namespace wire
