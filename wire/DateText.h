#pragma once
// The dates the client shows, from Unix seconds broken down in UTC; independent of the
// machine's time zone and locale.
#include <cstddef>
#include <string>
#include <string_view>

#include "wire/Json.h"

namespace wire {

// Decimal digits zero-padded to a width, with a minus sign in front of a negative value.
std::string zeroPadded(long long value, std::size_t width);

// "03/07/2021 09:05:00": profiles and clan pages.
std::string dateTimeText(long long unixSeconds);

// The member as above; "Unknown" when it is absent or not a whole number.
std::string dateTimeText(const Json& object, std::string_view key);

// "03/07/2021 09:05": clan members.
std::string dateMinuteText(long long unixSeconds);

// "Sunday, 03/07/2021 09:05:00": news headers.
std::string newsDateText(long long unixSeconds);

// "Sun - Mar 7, 2021 09:05": match histories.
std::string matchDateText(long long unixSeconds);

}  // namespace wire
