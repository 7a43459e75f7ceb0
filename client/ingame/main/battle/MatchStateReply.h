#pragma once
// A reply of "battle/classes/match_state/" read as a first match state: only an object with
// the state's members in their forms opens the battle; anything else means no running match.
#include <QString>

#include <optional>

#include "wire/Json.h"

namespace MatchStateReply {

std::optional<wire::Json> parse(const QString& reply);

}  // namespace MatchStateReply
