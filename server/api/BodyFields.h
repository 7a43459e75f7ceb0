#pragma once
// Reading the members of a request body: a member of the wrong type reads as absent.
#include <optional>
#include <string>
#include <string_view>

#include "wire/Json.h"

namespace server::api {

// The longest text member taken at all; names, keys and team strings are far shorter.
inline constexpr std::size_t kMaxFieldBytes = 256;

// A text member no longer than kMaxFieldBytes.
std::optional<std::string> textField(const wire::Json& body, std::string_view key);
// An id sent as a whole number or as a text holding one ("12", 12), above 0.
std::optional<long long> idField(const wire::Json& body, std::string_view key);
// A whole number sent as a number.
std::optional<long long> wholeField(const wire::Json& body, std::string_view key);

}  // namespace server::api
