/*
 * Builds date texts from Unix seconds. The date functions break the time down with utcTime and
 * join zero-padded parts. The slash forms share dateAndMinute, so a change there reaches
 * dateTimeText, dateMinuteText and newsDateText alike, while matchDateText lays out its own text.
 */
#include "wire/DateText.h"

#include <array>

#include "wire/Fields.h"
#include "wire/UtcTime.h"

namespace wire {
namespace {

// Indexed by UtcTime::weekday, which counts from 0 for Sunday.
constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string dateAndMinute(const UtcTime& time) {
  return zeroPadded(time.month, 2) + "/" + zeroPadded(time.day, 2) + "/" + zeroPadded(time.year, 4) + " " +
         zeroPadded(time.hour, 2) + ":" + zeroPadded(time.minute, 2);
}

std::string dateAndSecond(const UtcTime& time) { return dateAndMinute(time) + ":" + zeroPadded(time.second, 2); }

}  // namespace

std::string zeroPadded(long long value, std::size_t width) {
  const bool negative = value < 0;
  // Through unsigned so that the lowest value has a magnitude too.
  std::string digits = std::to_string(negative ? 0ULL - static_cast<unsigned long long>(value)
                                               : static_cast<unsigned long long>(value));
  // The width counts digits only and the sign comes on top: -5 at width 2 gives "-05". A value
  // with more digits than the width keeps them all.
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::string dateTimeText(long long unixSeconds) { return dateAndSecond(utcTime(unixSeconds)); }

std::string dateTimeText(const Json& object, std::string_view key) {
  if (!object.is_object()) return "Unknown";
  const auto it = object.find(key);
  // toWhole also reads texts, so this number test is what turns a date sent as "12" into
  // "Unknown".
  if (it == object.end() || !it->is_number()) return "Unknown";
  const auto seconds = toWhole(*it);
  return seconds ? dateTimeText(*seconds) : "Unknown";
}

std::string dateMinuteText(long long unixSeconds) { return dateAndMinute(utcTime(unixSeconds)); }

std::string newsDateText(long long unixSeconds) {
  const UtcTime time = utcTime(unixSeconds);
  return std::string(kWeekdays[time.weekday]) + ", " + dateAndSecond(time);
}

std::string matchDateText(long long unixSeconds) {
  const UtcTime time = utcTime(unixSeconds);
  // Months count from 1: month 3 reads kMonths[2], "Mar". The day stays unpadded here, unlike in
  // the slash forms.
  return std::string(kWeekdays[time.weekday].substr(0, 3)) + " - " + std::string(kMonths[time.month - 1]) + " " +
         std::to_string(time.day) + ", " + zeroPadded(time.year, 4) + " " + zeroPadded(time.hour, 2) + ":" +
         zeroPadded(time.minute, 2);
}

}  // namespace wire
