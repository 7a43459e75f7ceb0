/*
 * Reads whole numbers and texts out of loosely typed JSON members. wholeOr and textOr look a
 * member up and pass it to toWhole or toText, whose empty result becomes the fallback. toWhole
 * sends reals and texts through the two helpers, which decide what still counts as whole.
 */
#include "wire/Fields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "wire/HashText.h"

namespace wire {
namespace {

std::optional<long long> wholeOfReal(double real) {
  // The limit lies just below 2^53, where a double still holds every whole number exactly.
  if (!std::isfinite(real) || std::trunc(real) != real || std::fabs(real) > 9.0e15) return std::nullopt;
  return static_cast<long long>(real);
}

std::optional<long long> wholeOfText(std::string_view text) {
  if (text.empty() || text.size() > 32) return std::nullopt;
  long long whole = 0;
  // Whole numbers are tried first so that long ones keep every digit; going through a double would
  // lose some beyond 2^53.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
  if (error == std::errc() && end == text.data() + text.size()) return whole;
  double real = 0;
  // "12.0" stops the first attempt at the point and is read here. Fixed notation leaves "1e3"
  // unread to its end, so it gives nothing.
  auto [realEnd, realError] = std::from_chars(text.data(), text.data() + text.size(), real, std::chars_format::fixed);
  if (realError == std::errc() && realEnd == text.data() + text.size()) return wholeOfReal(real);
  return std::nullopt;
}

}  // namespace

std::optional<long long> toWhole(const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_integer: return value.get<long long>();
    case Json::value_t::number_unsigned: {
      // Whole numbers are exact, so only the range of the result limits them, as for texts.
      auto whole = value.get<unsigned long long>();
      // A larger value would turn negative in the cast below.
      if (whole > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
      return static_cast<long long>(whole);
    }
    case Json::value_t::number_float: return wholeOfReal(value.get<double>());
    case Json::value_t::string: return wholeOfText(value.get_ref<const std::string&>());
    default: return std::nullopt;
  }
}

std::optional<std::string> toText(const Json& value) {
  // hashText would give words such as "Null" or "True" for other types, so they are held back
  // here.
  if (value.is_string() || value.is_number()) return hashText(value);
  return std::nullopt;
}

long long wholeOr(const Json& object, std::string_view key, long long fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  return toWhole(*it).value_or(fallback);
}

std::string textOr(const Json& object, std::string_view key, std::string_view fallback) {
  if (!object.is_object()) return std::string(fallback);
  auto it = object.find(key);
  if (it == object.end()) return std::string(fallback);
  return toText(*it).value_or(std::string(fallback));
}

}  // namespace wire
