#pragma once
// The three kinds of match, numbered as the wire numbers them: the queue a player searches,
// the is_searching reply and the state's "match_type".
#include <array>
#include <optional>

namespace server::matchmaking {

enum class MatchKind { Ladder = 0, Quick = 1, Private = 2 };

inline constexpr std::array<MatchKind, 3> kMatchKinds{MatchKind::Ladder, MatchKind::Quick, MatchKind::Private};

inline long long number(MatchKind kind) { return static_cast<long long>(kind); }

inline std::optional<MatchKind> matchKindOf(long long number) {
  if (number < 0 || number >= static_cast<long long>(kMatchKinds.size())) return std::nullopt;
  return kMatchKinds[static_cast<std::size_t>(number)];
}

}  // namespace server::matchmaking
