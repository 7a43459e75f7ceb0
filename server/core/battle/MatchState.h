#pragma once
// The match state's JSON form: what the store keeps and, less the "rules" member (the
// random source and the effect counter), what the players are served.
#include "server/core/battle/Match.h"
#include "server/core/battle/SkillBook.h"
#include "wire/Json.h"

namespace server::battle {

// Reads a stored state, the first one of a match included; unreadable parts read as empty.
Match matchOf(const wire::Json& state);

// The stored state: every key of the served one, each skill's "canUse" and narrowed
// "targetType", "tr", "tbr" and "dta" always present, and "rules".
wire::Json stateOf(const Match& match, const SkillBook& book, long long now);

// The state as served: the stored one without "rules".
wire::Json servedState(wire::Json stored);

}  // namespace server::battle
