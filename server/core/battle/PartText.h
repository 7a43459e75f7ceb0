#pragma once
// The tooltip line a lasting part of an effect shows on the character that carries it.
#include <string>

#include "server/core/battle/Match.h"
#include "server/core/battle/SkillBook.h"

namespace server::battle {

std::string partDescription(const EffectRule& rule, const LastingPart& part, long long stacks);

}  // namespace server::battle
