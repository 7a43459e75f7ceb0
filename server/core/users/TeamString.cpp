/*
 * Reads a team strictly, slot by slot, and writes it back; a text that parses is given back
 * unchanged by teamString.
 */
#include "server/core/users/TeamString.h"

namespace server::users {
namespace {

// Ids are small; more digits than this name no character.
constexpr std::size_t kMaxIdDigits = 9;

std::optional<long long> slotId(std::string_view part) {
  if (part.empty() || part.size() > kMaxIdDigits) return std::nullopt;
  // A lone "0" passes as the empty slot, while "07" fails, so an id has one spelling.
  if (part.size() > 1 && part.front() == '0') return std::nullopt;
  long long id = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    id = id * 10 + (c - '0');
  }
  return id;
}

}  // namespace

std::optional<Team> parseTeamString(std::string_view text) {
  Team team{};
  for (std::size_t slot = 0; slot < team.size(); ++slot) {
    const std::size_t bar = text.find('|');
    const bool last = slot + 1 == team.size();
    // The first two parts need a bar after them and the third must have none: "1|2" and "1|2|3|4"
    // both fail.
    if (last != (bar == std::string_view::npos)) return std::nullopt;
    const auto id = slotId(text.substr(0, bar));
    if (!id) return std::nullopt;
    team[slot] = *id;
    if (!last) text.remove_prefix(bar + 1);
  }
  return team;
}

std::string teamString(const Team& team) {
  return std::to_string(team[0]) + "|" + std::to_string(team[1]) + "|" + std::to_string(team[2]);
}

}  // namespace server::users
