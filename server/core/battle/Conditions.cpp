/*
 * Answers questions about a match without changing it. Questions about effect types go through one
 * walk, forEachPart, which pairs each stored part with its rule in the book. Targeting builds on
 * that: invulnerability feeds canAffect, which narrows targetsOf, and canUse needs at least one
 * target left. Slots are absolute, 0 to 2 for side 0 and 3 to 5 for side 1, while target masks are
 * seen from the user's side.
 */
#include "server/core/battle/Conditions.h"

#include <algorithm>

namespace server::battle {

void forEachPart(const Fighter& fighter, const SkillBook& book, const PartVisitor& visit) {
  for (const Effect& effect : fighter.effects) {
    const SkillRule* skill = book.of(effect.skill);
    // An effect whose skill the book lacks counts for nothing in totals, stuns or invulnerability.
    if (!skill) continue;
    for (const LastingPart& part : effect.parts) {
      // The index comes from the match and the list from the book, so it is checked before use.
      if (part.rule < skill->effects.size()) visit(effect, part, skill->effects[part.rule]);
    }
  }
}

long long totalOf(const Fighter& fighter, const SkillBook& book, const std::string& type) {
  long long total = 0;
  forEachPart(fighter, book, [&](const Effect& effect, const LastingPart&, const EffectRule& rule) {
    // Amounts 5 with 3 stacks and 10 with 1 stack give 25. The turns left play no part.
    if (rule.type == type) total += rule.amount * effect.stacks;
  });
  return total;
}

bool carries(const Fighter& fighter, const SkillBook& book, const std::string& type) {
  bool found = false;
  forEachPart(fighter, book, [&](const Effect&, const LastingPart&, const EffectRule& rule) {
    // The walk cannot be stopped early, so a match once found has to be held through the later
    // parts.
    found = found || rule.type == type;
  });
  return found;
}

bool carriesSkill(const Fighter& fighter, long long skill) {
  return std::any_of(fighter.effects.begin(), fighter.effects.end(),
                     [skill](const Effect& effect) { return effect.skill == skill; });
}

bool stops(const EffectRule& stun, const SkillRule& skill) {
  // Tested before Unique, so a stun that names no classes stops Unique skills too.
  if (stun.classes.empty()) return true;
  if (skill.unique()) return false;
  const std::vector<long long> ids = skill.classIds();
  return std::any_of(stun.classes.begin(), stun.classes.end(),
                     [&](long long id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
}

bool stunned(const Fighter& fighter, const SkillBook& book, const SkillRule& skill) {
  bool stopped = false;
  forEachPart(fighter, book, [&](const Effect&, const LastingPart&, const EffectRule& rule) {
    stopped = stopped || (rule.type == "stun" && stops(rule, skill));
  });
  return stopped;
}

// Each kind is listed once, in the order first met, however many effects bring it.
std::vector<std::string> invulnerability(const Fighter& fighter, const SkillBook& book) {
  std::vector<std::string> kinds;
  forEachPart(fighter, book, [&](const Effect&, const LastingPart&, const EffectRule& rule) {
    if (rule.type == "invulnerable" && std::find(kinds.begin(), kinds.end(), rule.from) == kinds.end()) {
      kinds.push_back(rule.from);
    }
  });
  return kinds;
}

bool canAffect(const Match& match, const SkillBook& book, int user, int target) {
  const bool sameTeam = sideOfSlot(user) == sideOfSlot(target);
  for (const std::string& kind : invulnerability(match.at(target), book)) {
    // "team" shuts out the whole own side, the character itself included; "ally" shuts out
    // teammates but leaves it free to affect itself. A kind not named here blocks nothing.
    if (kind == "all" || (kind == "enemy" && !sameTeam) || (kind == "team" && sameTeam) ||
        (kind == "ally" && sameTeam && user != target)) {
      return false;
    }
  }
  return true;
}

std::vector<int> targetsOf(const Match& match, const SkillBook& book, int user, const SkillRule& skill) {
  const int own = sideOfSlot(user) * kTeamSize;
  const int enemy = (1 - sideOfSlot(user)) * kTeamSize;
  std::vector<int> slots;
  for (int bit = 0; bit < kSlots; ++bit) {
    if ((skill.sheet.targetType & (1LL << bit)) == 0) continue;
    // Bits 0 to 2 are the user's own team and 3 to 5 the enemy's. For a user at slot 4, own is 3
    // and enemy 0, so bit 1 is slot 4 and bit 3 is slot 0.
    const int slot = bit < kTeamSize ? own + bit : enemy + bit - kTeamSize;
    if (skill.selfOnly() && slot != user) continue;
    // A skill that revives reaches the living as well as the defeated.
    const bool reachable = match.at(slot).alive() || skill.revives();
    if (reachable && canAffect(match, book, user, slot)) slots.push_back(slot);
  }
  return slots;
}

// Undoes the bit-to-slot step of targetsOf: slots 4 and 0 for a user at slot 4 set bits 1 and 3,
// which is 10.
long long maskOf(const std::vector<int>& slots, int user) {
  long long mask = 0;
  for (const int slot : slots) {
    const bool own = sideOfSlot(slot) == sideOfSlot(user);
    mask |= 1LL << (slot % kTeamSize + (own ? 0 : kTeamSize));
  }
  return mask;
}

// Takes no account of the skill's cooldown or the side's energy.
bool canUse(const Match& match, const SkillBook& book, int user, const SkillRule& skill) {
  const Fighter& fighter = match.at(user);
  return fighter.alive() && skill.sheet.canUse && !stunned(fighter, book, skill) &&
         !targetsOf(match, book, user, skill).empty();
}

std::optional<long long> formOf(const Fighter& fighter, const SkillBook& book) {
  std::optional<long long> form;
  forEachPart(fighter, book, [&](const Effect&, const LastingPart&, const EffectRule& rule) {
    // Each transform overwrites the one before, so the last in the order of the effects decides.
    if (rule.type == "transform") form = rule.form;
  });
  return form;
}

std::optional<long long> backgroundOf(const Fighter& fighter, const SkillBook& book) {
  std::optional<long long> background;
  forEachPart(fighter, book, [&](const Effect&, const LastingPart&, const EffectRule& rule) {
    // A transform without a background leaves an earlier one's background standing.
    if (rule.type == "transform" && rule.background) background = rule.background;
  });
  return background;
}

// Asks only whether a living member of the side owns a reviving skill, not whether that skill can
// be used now.
bool deadTargetable(const Match& match, const SkillBook& book, int slot) {
  const PlayerSide& side = match.sides[sideOfSlot(slot)];
  return std::any_of(side.team.begin(), side.team.end(), [&](const Fighter& mate) {
    return mate.alive() && std::any_of(mate.skills.begin(), mate.skills.end(), [&](const SkillSlot& owned) {
             const SkillRule* skill = book.of(owned.id);
             return skill && skill->revives();
           });
  });
}

}  // namespace server::battle
