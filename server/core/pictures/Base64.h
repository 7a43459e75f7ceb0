#pragma once
// Standard Base64 with the "=" fill and without line breaks.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server::pictures {

// The bytes of text; nothing when it is no such Base64 or would decode to more than maxBytes,
// which is told from its length before anything is decoded.
std::optional<std::string> decodeBase64(std::string_view text, std::size_t maxBytes);

}  // namespace server::pictures
