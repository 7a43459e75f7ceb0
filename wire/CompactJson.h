#pragma once
// Compact JSON text: no white space, members in insertion order, whole numbers without a
// decimal part. Request bodies, record files and digests are written with it.
#include <string>
#include <string_view>

#include "wire/Json.h"

namespace wire {

std::string compact(const Json& value);

// Parses without throwing; a text that is not JSON gives a value whose is_discarded() is true.
Json parse(std::string_view text);

}  // namespace wire
