#include "wire/CompactJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace wire {
namespace {

// Reals at or above this size are not written as whole numbers: beyond 2^53 a double no
// longer holds every whole number, and the text would claim a precision it does not have.
constexpr double kLargestWholeReal = 9007199254740992.0;

// A text the JSON writer would leave as it is: printable ASCII without a quote or a
// backslash. Written directly, it skips the writer's set-up, which dominates short texts.
bool isPlain(const std::string& text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
  }
  return true;
}

void writeText(const std::string& text, std::string& out) {
  if (!isPlain(text)) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

template <typename Whole>
void writeWhole(Whole whole, std::string& out) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
  out.append(digits, end);
}

void write(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        writeText(key, out);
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
        writeWhole(static_cast<long long>(real), out);
        return;
      }
      break;
    }
    case Json::value_t::number_integer:
      writeWhole(value.get<std::int64_t>(), out);
      return;
    case Json::value_t::number_unsigned:
      writeWhole(value.get<std::uint64_t>(), out);
      return;
    case Json::value_t::string:
      writeText(value.get_ref<const std::string&>(), out);
      return;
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
