/*
 * Turns a quoted chat message into the text that is kept, and checks that a message id belongs to
 * its sender.
 */
#include "server/core/battle/ChatText.h"

#include <algorithm>

#include "server/core/battle/Battles.h"
#include "wire/CompactJson.h"

namespace server::battle {
namespace {

// The longest id taken: the sender's id, "_" and a time.
constexpr std::size_t kMaxIdBytes = 40;

// In UTF-8 the bytes after a character's first have 10 as their top two bits.
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<std::string> chatContent(const std::string& quoted) {
  const wire::Json decoded = wire::parse(quoted);
  if (!decoded.is_string()) return std::nullopt;
  const std::string& text = decoded.get_ref<const std::string&>();
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    // Counts first bytes only, so the cut falls before character 201 begins and never inside one
    // of several bytes.
    if (!continuation(byte) && ++characters > kMaxChatCharacters) break;
    shown += byte < 0x20 || byte == 0x7F ? ' ' : static_cast<char>(byte);
  }
  // Also true of an empty text, which is refused the same way.
  if (std::all_of(shown.begin(), shown.end(), [](char c) { return c == ' '; })) return std::nullopt;
  return shown;
}

bool chatIdOf(PlayerId sender, const std::string& id) {
  const std::string prefix = std::to_string(sender) + "_";
  // An id with nothing after the prefix fails here: for sender 42, "42_" is refused and "42_17"
  // taken.
  if (id.size() > kMaxIdBytes || id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(id.begin() + static_cast<long>(prefix.size()), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace server::battle
