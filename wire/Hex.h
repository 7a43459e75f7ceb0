#pragma once
// Bytes as lower-case hex digits, two to a byte, and back.
#include <optional>
#include <string>
#include <string_view>

namespace wire {

std::string hexOf(std::string_view bytes);
// Nothing for an odd count or any character but 0-9 and a-f.
std::optional<std::string> bytesOfHex(std::string_view hex);

}  // namespace wire
