/*
 * Decodes Base64 strictly: it checks length and size first, then turns every four characters into
 * a 24-bit group and that into up to three bytes. Any fault gives nothing, never a partial result.
 */
#include "server/core/pictures/Base64.h"

#include <array>

namespace server::pictures {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its six-bit value, or to -1 outside the alphabet. "=" is also -1, so it is
// refused anywhere but in the fill.
constexpr std::array<int, 256> valueTable() {
  std::array<int, 256> values{};
  values.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return values;
}

constexpr std::array<int, 256> kValues = valueTable();

}  // namespace

std::optional<std::string> decodeBase64(std::string_view text, std::size_t maxBytes) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t fill = 0;
  if (!text.empty() && text.back() == '=') fill = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  // "QQ==" has four characters and a fill of 2, so it decodes to 4 / 4 * 3 - 2 = 1 byte.
  const std::size_t size = text.size() / 4 * 3 - fill;
  if (size > maxBytes) return std::nullopt;
  std::string bytes;
  bytes.reserve(size);
  // In "QQ==" both Q are 16, so the group is 0x410000 and its top byte 0x41 is "A". "QR==" gives
  // 0x411000, whose bits under the fill aren't zero, and is refused.
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    unsigned group = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const bool filled = last && i >= 4 - fill;
      const int value = filled ? 0 : kValues[static_cast<unsigned char>(text[at + i])];
      if (value < 0) return std::nullopt;
      group = group << 6 | static_cast<unsigned>(value);
    }
    const std::size_t count = last ? 3 - fill : 3;
    // The bits under the fill must be zero, so each text has one reading.
    if (count < 3 && (group & ((1u << (8 * (3 - count))) - 1)) != 0) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(group >> (16 - 8 * i) & 0xFF));
  }
  return bytes;
}

}  // namespace server::pictures
