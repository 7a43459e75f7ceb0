#pragma once
// A player's team as the client writes it: three character ids in slot order joined by "|",
// "0" for an empty slot ("12|0|7").
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace server::users {

using Team = std::array<long long, 3>;

// Exactly three parts, each "0" or a decimal id without sign or leading zero; nothing for
// any other text. Whether the ids exist is the caller's test.
std::optional<Team> parseTeamString(std::string_view text);

std::string teamString(const Team& team);

}  // namespace server::users
