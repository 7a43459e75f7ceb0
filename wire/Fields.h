#pragma once
// Tolerant reading of fields that arrive as text or as number ("12", 12, 12.0).
#include <optional>
#include <string>
#include <string_view>

#include "wire/Json.h"

namespace wire {

// A whole number from a number with no fractional part or from a text holding one
// ("12", "-3", "12.0"); nothing for anything else (booleans, "12a", 1.5, "", null).
std::optional<long long> toWhole(const Json& value);

// A text from a text (unchanged) or from a number (by the hash-text rule: 12 -> "12").
std::optional<std::string> toText(const Json& value);

// The member of an object, read as above; the fallback when it is absent or unreadable.
long long wholeOr(const Json& object, std::string_view key, long long fallback);
std::string textOr(const Json& object, std::string_view key, std::string_view fallback);

}  // namespace wire
