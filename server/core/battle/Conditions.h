#pragma once
// What the battle rules ask of a match as it stands: who may use what on whom, and what the
// lasting effects on a character add up to.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/core/battle/Match.h"
#include "server/core/battle/SkillBook.h"

namespace server::battle {

using PartVisitor = std::function<void(const Effect&, const LastingPart&, const EffectRule&)>;

// Every lasting part on the character whose skill and rule the book knows.
void forEachPart(const Fighter& fighter, const SkillBook& book, const PartVisitor& visit);

// The sum of the amounts of the lasting parts of that type on the character, times stacks.
long long totalOf(const Fighter& fighter, const SkillBook& book, const std::string& type);
bool carries(const Fighter& fighter, const SkillBook& book, const std::string& type);
bool carriesSkill(const Fighter& fighter, long long skill);

// A stun stops a skill when it names no classes, or, for a skill that is not Unique, when
// it names one of the skill's classes.
bool stops(const EffectRule& stun, const SkillRule& skill);
bool stunned(const Fighter& fighter, const SkillBook& book, const SkillRule& skill);

// The invulnerability kinds lying on the character.
std::vector<std::string> invulnerability(const Fighter& fighter, const SkillBook& book);
// Whether a new skill of the character at slot user may target or affect the one at target.
bool canAffect(const Match& match, const SkillBook& book, int user, int target);

// The absolute slots the skill of the character at user may be aimed at now: its mask,
// narrowed to the living characters it can affect (the defeated, for a skill that revives).
std::vector<int> targetsOf(const Match& match, const SkillBook& book, int user, const SkillRule& skill);
// Those slots as the target bit mask seen from the user's side.
long long maskOf(const std::vector<int>& slots, int user);
bool canUse(const Match& match, const SkillBook& book, int user, const SkillRule& skill);

// The transformation ("tr") and imposed render background ("tbr") of a character, if any.
std::optional<long long> formOf(const Fighter& fighter, const SkillBook& book);
std::optional<long long> backgroundOf(const Fighter& fighter, const SkillBook& book);
// Whether a defeated character may still be targeted: a living teammate can revive it.
bool deadTargetable(const Match& match, const SkillBook& book, int slot);

}  // namespace server::battle
