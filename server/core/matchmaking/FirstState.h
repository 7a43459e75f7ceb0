#pragma once
// The state a match starts in: both teams at full health with their skills ready, no
// effects, the starting energy, turn 0 (the first player's).
#include <array>

#include "server/core/PlayerId.h"
#include "server/core/catalog/Loadouts.h"
#include "server/core/matchmaking/MatchKind.h"
#include "server/core/users/TeamString.h"
#include "wire/Json.h"

namespace server::matchmaking {

inline constexpr long long kFullHealth = 100;
// Each player's energy per kind (HAKUDA, KIDOU, REIRYOKU, ZANPAKUTOU) when the match starts.
inline constexpr std::array<long long, 4> kStartingEnergy{1, 1, 1, 1};

struct Side {
  PlayerId player = 0;
  users::Team team{};
};

// sides: the first player (who acts on even turns), then the second. now: the turn's start
// and the time the state is produced.
wire::Json firstMatchState(long long matchId, MatchKind kind, const std::array<Side, 2>& sides, long long now,
                           const catalog::Loadouts& loadouts);

}  // namespace server::matchmaking
