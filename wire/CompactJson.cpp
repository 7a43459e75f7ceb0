#include "wire/CompactJson.h"

#include <cmath>

namespace wire {
namespace {

// Reals at or above this size are not written as whole numbers: beyond 2^53 a double no
// longer holds every whole number, and the text would claim a precision it does not have.
constexpr double kLargestWholeReal = 9007199254740992.0;

void write(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ':';
        write(member, out);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ',';
        first = false;
        write(element, out);
      }
      out += ']';
      return;
    }
    case Json::value_t::number_float: {
      const double real = value.get<double>();
      if (std::isfinite(real) && std::trunc(real) == real && std::fabs(real) < kLargestWholeReal) {
        out += std::to_string(static_cast<long long>(real));
        return;
      }
      break;
    }
    default:
      break;
  }
  out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string compact(const Json& value) {
  std::string out;
  write(value, out);
  return out;
}

Json parse(std::string_view text) {
  // The JSON reader stops at a NUL byte; a text holding one is not JSON.
  if (text.find('\0') != std::string_view::npos) return Json(Json::value_t::discarded);
  return Json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace wire
