#pragma once
// Lower-case hex digests.
#include <string>
#include <string_view>

namespace wire {

std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);
// MD5 of a whole file; the empty text when the file cannot be read.
std::string md5HexOfFile(const std::string& path);

}  // namespace wire
