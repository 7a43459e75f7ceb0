#pragma once
// The battle rules: each is a pure function of the match, the player's actions, the skill
// book and the match's own seeded random source, so a recorded match replays exactly.
#include <optional>
#include <string>

#include "server/core/PlayerId.h"
#include "server/core/battle/Match.h"
#include "server/core/battle/SkillBook.h"
#include "wire/Json.h"

namespace server::battle {

// A turn older than this may be passed by either player's nudge.
inline constexpr long long kStallSeconds = 90;

struct TurnOutcome {
  std::optional<Match> match;  // the match after the turn; nothing when refused
  std::string refusal;         // why it was refused
};

// Plays the turn of actor with its ordered actions (the "actions" array). Refused, with the
// match unchanged, unless actor is on turn in a running match and every action is sound: one
// exchange of exactly five for one at most, a payment (when present) of exactly the random
// costs, at most one skill per living character, each ready, usable, paid for and aimed at a
// target it may take, and re-uses of the actor's own re-usable effects once each. Without a
// payment the random costs are paid by the fixed rule and uses that cannot be paid drop out.
// The turn then passes to the other player at now.
TurnOutcome playTurn(const Match& match, PlayerId actor, const wire::Json& actions, const SkillBook& book,
                     long long now);

// Passes a turn that began more than kStallSeconds before now, as if its player sent no
// actions; nothing when the match has ended or the turn is younger.
std::optional<Match> passStalledTurn(const Match& match, const SkillBook& book, long long now);

// The other player wins; nothing when the match has ended or loser does not play in it.
std::optional<Match> surrender(const Match& match, PlayerId loser);

}  // namespace server::battle
