/*
 * Gives a JSON value the one spelling that hashes are taken of, so any change to a spelling here
 * changes the hashes built on it. hashText picks the form by type and leaves reals to numberText.
 */
#include "wire/HashText.h"

#include <charconv>
#include <cmath>

#include "wire/CompactJson.h"

namespace wire {

std::string numberText(double number) {
  if (!std::isfinite(number)) return std::isnan(number) ? "nan" : (number > 0 ? "inf" : "-inf");
  // The largest double has 309 digits before the point; with sign, point and six decimals it still
  // fits.
  char buffer[400];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, 6);
  std::string text(buffer, error == std::errc() ? end : buffer);
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.0000001 rounds to "-0.000000" and is trimmed to "-0".
  if (text == "-0") text = "0";
  return text;
}

std::string hashText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string:
      return value.get_ref<const std::string&>();
    case Json::value_t::null:
    case Json::value_t::discarded:
      return "Null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "True" : "False";
    // Integers skip the double, so they stay exact beyond 2^53.
    case Json::value_t::number_integer:
      return std::to_string(value.get<long long>());
    case Json::value_t::number_unsigned:
      return std::to_string(value.get<unsigned long long>());
    case Json::value_t::number_float:
      return numberText(value.get<double>());
    default:
      return compact(value);
  }
}

}  // namespace wire
