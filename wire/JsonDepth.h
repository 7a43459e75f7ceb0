#pragma once
// How deep the arrays and objects of a JSON text lie, read from the text alone, so that a
// text too deep to take is refused before any value is built from it.
#include <cstddef>
#include <string_view>

namespace wire {

// True when no array or object lies more than maxDepth levels deep ("[]" is one level).
// Brackets inside strings do not count; a text that is no JSON may pass and fail to parse.
bool nestsWithin(std::string_view text, std::size_t maxDepth);

}  // namespace wire
