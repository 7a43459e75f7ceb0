#pragma once
// A chat message as the chat keeps it: decoded from its quoted JSON form, exactly as typed but
// for control characters, which become spaces. Markup-like text stays: the clients show a
// player's words as text.
#include <optional>
#include <string>

#include "server/core/PlayerId.h"

namespace server::battle {

// The text of a quoted message, at most kMaxChatCharacters characters; nothing for a
// text that is no JSON string or holds nothing to show.
std::optional<std::string> chatContent(const std::string& quoted);

// A message id is the sender's id, "_" and a whole number of seconds.
bool chatIdOf(PlayerId sender, const std::string& id);

}  // namespace server::battle
