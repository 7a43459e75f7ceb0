/*
 * Changes the match in place as skills and lasting effects act on it. useSkill walks the skill's
 * rules in order, picks slots with affected, filters them with applies, and hands them to
 * applyInstant or applyLasting; startTurn later feeds the repeating parts back into applyInstant.
 * Damage goes through hit, which may call defeat and so erase effects on any fighter, so
 * references into effects must not be used after such a call. skill_ and ownerSide_ are set before
 * effects run, because hits and healing are tallied under them.
 */
#include "server/core/battle/Resolver.h"

#include <algorithm>
#include <functional>

#include "server/core/battle/Conditions.h"
#include "server/core/battle/RandomSource.h"

namespace server::battle {
namespace {

// A part holds an index into its skill's effects, not a pointer. The result is null when the book
// does not know the skill or the index is past its end, and callers test for that.
const EffectRule* ruleOf(const SkillBook& book, const Effect& effect, const LastingPart& part) {
  const SkillRule* skill = book.of(effect.skill);
  return skill && part.rule < skill->effects.size() ? &skill->effects[part.rule] : nullptr;
}

}  // namespace

void Resolver::useSkill(int user, long long skillId, const std::vector<int>& chosen) {
  const SkillRule* skill = book_.of(skillId);
  if (!skill) return;
  skill_ = skillId;
  ownerSide_ = sideOfSlot(user);
  ++tally().uses[skillId];
  for (std::size_t index = 0; index < skill->effects.size(); ++index) {
    const EffectRule& rule = skill->effects[index];
    // Targets are picked anew for each rule, so a later rule sees what the earlier ones did, such
    // as a defeated fighter or an effect just laid.
    for (const int target : affected(rule, user, chosen)) {
      if (!applies(rule, user, target)) continue;
      if (rule.lasting()) {
        applyLasting(skillId, index, user, target);
      } else {
        applyInstant(rule, 1, user, target);
      }
    }
  }
}

void Resolver::reuse(int owner, long long skillId, const std::vector<int>& carriers) {
  const SkillRule* skill = book_.of(skillId);
  if (!skill) return;
  skill_ = skillId;
  ownerSide_ = sideOfSlot(owner);
  for (const EffectRule& rule : skill->effects) {
    if (rule.lasting() || rule.target != "target") continue;
    for (const int target : carriers) {
      if (applies(rule, owner, target)) applyInstant(rule, 1, owner, target);
    }
  }
}

void Resolver::startTurn(int side) {
  for (int slot = 0; slot < kSlots; ++slot) {
    Fighter& carrier = match_.at(slot);
    // Work on ids: a repeated hit may defeat the carrier and clear its effects.
    std::vector<long long> ids;
    for (const Effect& effect : carrier.effects) {
      // Turns count by the owner's side, whoever carries the effect: what side 0 laid ticks on
      // side 0's turns, even on a fighter of side 1.
      if (sideOfSlot(effect.ownerSlot) == side) ids.push_back(effect.id);
    }
    for (const long long id : ids) {
      const auto found = std::find_if(carrier.effects.begin(), carrier.effects.end(),
                                      [id](const Effect& effect) { return effect.id == id; });
      if (found == carrier.effects.end()) continue;
      Effect& effect = *found;
      std::vector<const EffectRule*> repeats;
      std::vector<LastingPart> kept;
      for (LastingPart part : effect.parts) {
        // Negative turns mean no end: such a part neither counts down nor repeats here.
        if (part.turns < 0) {
          kept.push_back(part);
          continue;
        }
        --part.turns;
        const EffectRule* rule = ruleOf(book_, effect, part);
        // Ends before it can repeat. Together with the first application in applyLasting, a
        // periodic part of 3 turns acts 3 times: when laid, at 2 and at 1, then it ends at 0.
        if (part.turns <= 0) {
          endPart(carrier, effect, part);
          continue;
        }
        if (rule && rule->periodic()) repeats.push_back(rule);
        kept.push_back(part);
      }
      effect.parts = std::move(kept);
      // Copied because pruneEmpty may erase this effect and a repeat may defeat the carrier. The
      // rule pointers lead into the book and stay valid.
      const Effect snapshot = effect;
      pruneEmpty(carrier);
      skill_ = snapshot.skill;
      ownerSide_ = side;
      for (const EffectRule* rule : repeats) {
        if (carrier.alive()) applyInstant(*rule, snapshot.stacks, snapshot.ownerSlot, slot);
      }
    }
  }
}

std::vector<int> Resolver::affected(const EffectRule& rule, int user, const std::vector<int>& chosen) const {
  if (rule.target == "self") return {user};
  if (rule.target == "target") return chosen;
  const int side = rule.target == "allies" ? sideOfSlot(user) : 1 - sideOfSlot(user);
  std::vector<int> slots;
  for (int k = 0; k < kTeamSize; ++k) {
    const int slot = side * kTeamSize + k;
    if (match_.at(slot).alive() && canAffect(match_, book_, user, slot)) slots.push_back(slot);
  }
  return slots;
}

bool Resolver::applies(const EffectRule& rule, int user, int target) const {
  const Fighter& carrier = match_.at(target);
  // Revival needs a defeated target and every other type a living one; this one comparison refuses
  // both mismatches.
  if (carrier.alive() == (rule.type == "revive")) return false;
  if (rule.ifEffect && !carriesSkill(carrier, *rule.ifEffect)) return false;
  if (rule.ifOwnerEffect && !carriesSkill(match_.at(user), *rule.ifOwnerEffect)) return false;
  return !(rule.type == "invulnerable" && carries(carrier, book_, "expose"));
}

void Resolver::applyInstant(const EffectRule& rule, long long stacks, int user, int target) {
  Fighter& carrier = match_.at(target);
  const long long amount = rule.amount * stacks;
  auto& pool = match_.sides[sideOfSlot(target)].energy;
  if (rule.damaging()) {
    hit(rule, stacks, user, target);
  } else if (rule.type == "heal") {
    if (!carrier.alive()) return;
    // The tally gets what was really restored: 35 healed on a fighter 20 below full counts 20.
    const long long healed = std::min(kFullHealth, carrier.health + amount) - carrier.health;
    carrier.health += healed;
    tally().healing[skill_] += healed;
  } else if (rule.type == "revive") {
    if (!carrier.alive()) carrier.health = std::clamp(amount, 1LL, kFullHealth);
  } else if (rule.type == "energy_gain") {
    // A kind at or past kEnergyKinds stands for a random one, drawn once, so the whole amount goes
    // to a single kind.
    pool[rule.kind < kEnergyKinds ? rule.kind : randomKind(nullptr)] += amount;
  } else if (rule.type == "energy_drain") {
    // Goes unit by unit, so a random drain draws again from the kinds still held. An empty pool
    // gives kind -1 and loses nothing.
    for (long long unit = 0; unit < amount; ++unit) {
      const long long kind = rule.kind < kEnergyKinds ? rule.kind : randomKind(&pool);
      if (kind >= 0 && pool[kind] > 0) --pool[kind];
    }
  } else if (rule.type == "cooldown_increase") {
    for (SkillSlot& owned : carrier.skills) owned.cooldown += amount;
  } else if (rule.type == "cleanse") {
    dropEffects(carrier, [&](const Effect& effect) {
      const SkillRule* skill = book_.of(effect.skill);
      return sideOfSlot(effect.ownerSlot) != sideOfSlot(target) && skill &&
             skill->classField(kPurposeField) == kHarmful;
    });
  } else if (rule.type == "restore") {
    for (Effect& effect : carrier.effects) {
      std::erase_if(effect.parts, [&](const LastingPart& part) {
        const EffectRule* lasting = ruleOf(book_, effect, part);
        if (!lasting || lasting->type != "replace" || lasting->skill != rule.skill) return false;
        endPart(carrier, effect, part);
        return true;
      });
    }
    pruneEmpty(carrier);
  }
}

void Resolver::applyLasting(long long skillId, std::size_t ruleIndex, int user, int target) {
  Fighter& carrier = match_.at(target);
  const EffectRule& rule = book_.of(skillId)->effects[ruleIndex];
  // An effect is known by its skill and owner slot, so the lasting rules of one skill share one
  // effect with a part each, while the same skill from another fighter lays a separate one.
  auto effect = std::find_if(carrier.effects.begin(), carrier.effects.end(), [&](const Effect& held) {
    return held.skill == skillId && held.ownerSlot == user;
  });
  const bool fresh = effect == carrier.effects.end();
  if (fresh) {
    carrier.effects.push_back(Effect{.id = match_.nextEffectId++,
                                     .skill = skillId,
                                     .ownerSlot = user,
                                     .multiple = book_.of(skillId)->sheet.targetMultiple});
    effect = std::prev(carrier.effects.end());
  }
  const long long turns = rule.turns > 0 ? rule.turns : -1;
  auto part = std::find_if(effect->parts.begin(), effect->parts.end(),
                           [&](const LastingPart& held) { return held.rule == ruleIndex; });
  if (part != effect->parts.end()) {
    // Used again while it lasts: one stack more, its turns renewed.
    const auto& rules = book_.of(skillId)->effects;
    const auto first = std::find_if(rules.begin(), rules.end(), [](const EffectRule& each) { return each.lasting(); });
    // The skill's first lasting rule alone adds the stack, so using a skill with two lasting rules
    // again adds one stack rather than two.
    if (static_cast<std::size_t>(first - rules.begin()) == ruleIndex) ++effect->stacks;
    part->turns = turns;
    if (rule.type == "shield") part->points += rule.amount;
  } else {
    LastingPart added{.rule = ruleIndex, .turns = turns};
    if (rule.type == "shield") added.points = rule.amount;
    if (rule.type == "replace") {
      for (SkillSlot& owned : carrier.skills) {
        if (owned.id != rule.skill) continue;
        // The points keep the hidden skill's cooldown until endPart restores it; the replacement
        // starts ready.
        added.points = owned.cooldown;
        owned = SkillSlot{.id = rule.with, .cooldown = 0};
      }
    }
    effect->parts.push_back(added);
  }
  // Copied before breakControl, which can erase effects from this carrier and leave the iterator
  // invalid.
  const long long stacks = effect->stacks;
  if (rule.type == "stun") breakControl(target, rule);
  if (rule.periodic()) applyInstant(rule, fresh ? 1 : stacks, user, target);
}

void Resolver::hit(const EffectRule& rule, long long stacks, int user, int target) {
  Fighter& carrier = match_.at(target);
  const Fighter& owner = match_.at(user);
  // Stacks multiply the rule's amount, not the modifiers. The clamp comes before vulnerable: 20
  // base with 30 weaken gives 0, and 10 vulnerable still makes it 10.
  long long damage = rule.amount * stacks + totalOf(owner, book_, "empower") - totalOf(owner, book_, "weaken");
  damage = std::max(0LL, damage) + totalOf(carrier, book_, "vulnerable");
  if (rule.type == "damage") damage = std::max(0LL, damage - totalOf(carrier, book_, "damage_reduction"));
  // Piercing damage passes by the reduction above but meets shields; affliction damage passes by
  // both.
  if (rule.type != "affliction_damage") {
    for (Effect& effect : carrier.effects) {
      for (LastingPart& part : effect.parts) {
        const EffectRule* lasting = ruleOf(book_, effect, part);
        // Shields absorb in the order they are held: 30 damage against 10 and 25 empties the
        // first, leaves 5 in the second and does not touch health.
        if (!lasting || lasting->type != "shield" || damage == 0) continue;
        const long long absorbed = std::min(part.points, damage);
        part.points -= absorbed;
        damage -= absorbed;
      }
      std::erase_if(effect.parts, [&](const LastingPart& part) {
        const EffectRule* lasting = ruleOf(book_, effect, part);
        return lasting && lasting->type == "shield" && part.points <= 0;
      });
    }
    pruneEmpty(carrier);
  }
  // Counted even when shields or reduction took everything, but not for a hit on the owner's own
  // side.
  if (sideOfSlot(target) != ownerSide_) ++tally().hits[skill_];
  carrier.health = std::max(0LL, carrier.health - damage);
  if (!carrier.alive()) defeat(target);
}

// The fallen fighter loses all effects it carries. Those it laid on others go when their duration
// class is action or control; the rest live on.
void Resolver::defeat(int slot) {
  dropEffects(match_.at(slot), [](const Effect&) { return true; });
  for (int other = 0; other < kSlots; ++other) {
    dropEffects(match_.at(other), [&](const Effect& effect) {
      const SkillRule* skill = book_.of(effect.skill);
      const long long duration = skill ? skill->classField(kDurationField) : 0;
      return effect.ownerSlot == slot && (duration == kAction || duration == kControl);
    });
  }
}

// A stun limited to classes leaves control skills marked unique running; one without classes
// breaks them all.
void Resolver::breakControl(int slot, const EffectRule& stun) {
  for (int other = 0; other < kSlots; ++other) {
    dropEffects(match_.at(other), [&](const Effect& effect) {
      const SkillRule* skill = book_.of(effect.skill);
      return effect.ownerSlot == slot && skill && skill->classField(kDurationField) == kControl &&
             (stun.classes.empty() || !skill->unique());
    });
  }
}

void Resolver::endPart(Fighter& carrier, const Effect& effect, const LastingPart& part) {
  const EffectRule* rule = ruleOf(book_, effect, part);
  if (!rule || rule->type != "replace") return;
  for (SkillSlot& owned : carrier.skills) {
    if (owned.id == rule->with) owned = SkillSlot{.id = rule->skill, .cooldown = part.points};
  }
}

// Runs endPart for every part of an effect before erasing it, since a replace part has changed the
// fighter's own skill slots. Erasing the effect directly would leave the replacement in place.
void Resolver::dropEffects(Fighter& carrier, const std::function<bool(const Effect&)>& which) {
  std::erase_if(carrier.effects, [&](const Effect& effect) {
    if (!which(effect)) return false;
    for (const LastingPart& part : effect.parts) endPart(carrier, effect, part);
    return true;
  });
}

void Resolver::pruneEmpty(Fighter& carrier) {
  std::erase_if(carrier.effects, [](const Effect& effect) { return effect.parts.empty(); });
}

// Each draw moves the match's seed, so adding, dropping or reordering draws changes the random
// results after it. With a pool given, the choice is among held kinds; an empty pool returns -1
// without a draw.
long long Resolver::randomKind(const std::array<long long, kEnergyKinds>* held) {
  if (!held) return static_cast<long long>(draw(match_.seed, kEnergyKinds));
  std::vector<long long> kinds;
  for (long long kind = 0; kind < kEnergyKinds; ++kind) {
    if ((*held)[kind] > 0) kinds.push_back(kind);
  }
  if (kinds.empty()) return -1;
  return kinds[draw(match_.seed, kinds.size())];
}

}  // namespace server::battle
