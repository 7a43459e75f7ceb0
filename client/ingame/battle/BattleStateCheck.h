#pragma once
// Whether a match state's player states carry everything the battle screen draws, in their
// forms: three team members each, every member with a whole character id, a health of 0-100,
// its effects (each with its picture and parts, at most a sane number) and four skills (each
// with five costs and five classes), and four energy counts per player. The top-level members are
// checked where the reply is read (MatchStateReply); the screen holds a state only when both
// checks pass.
#include "wire/Json.h"

namespace battle_state {

bool membersPlayable(const wire::Json& state);
// Whether every character, skill and effect picture of a playable state is in the catalogs.
bool idsKnown(const wire::Json& state);

}  // namespace battle_state
