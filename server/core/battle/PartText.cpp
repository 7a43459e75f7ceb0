/*
 * Builds the English line for one lasting part by matching the rule's type name and filling in its
 * amount, classes or remaining points.
 */
#include "server/core/battle/PartText.h"

namespace server::battle {
namespace {

std::string number(long long value) { return std::to_string(value); }

std::string classList(const EffectRule& rule) {
  // A stun with no classes listed bars every skill; classes 1 and 4 read "skills of class 1, 4".
  if (rule.classes.empty()) return "any skill";
  std::string text;
  for (const long long id : rule.classes) text += (text.empty() ? "" : ", ") + number(id);
  return "skills of class " + text;
}

}  // namespace

std::string partDescription(const EffectRule& rule, const LastingPart& part, long long stacks) {
  // Amounts grow with the stacks: a rule of 5 with 3 stacks reads 15.
  const long long amount = rule.amount * stacks;
  const std::string& type = rule.type;
  if (type == "damage" || type == "piercing_damage" || type == "affliction_damage") {
    return "Takes " + number(amount) + " damage at the start of its enemy's turns.";
  }
  if (type == "heal") return "Heals " + number(amount) + " health at the start of its allies' turns.";
  if (type == "stun") return "Cannot use " + classList(rule) + ".";
  if (type == "damage_reduction") return "Takes " + number(amount) + " less damage from each hit.";
  // Shows the points left in this part, which hits wear down, not the rule's amount.
  if (type == "shield") return "Absorbs the next " + number(part.points) + " damage.";
  if (type == "invulnerable") return "Cannot be targeted by " + rule.from + " skills.";
  if (type == "empower") return "Deals " + number(amount) + " more damage.";
  if (type == "weaken") return "Deals " + number(amount) + " less damage.";
  if (type == "vulnerable") return "Takes " + number(amount) + " more damage.";
  if (type == "expose") return "Cannot become invulnerable.";
  if (type == "transform") return "Transformed.";
  if (type == "replace") return "A skill is replaced.";
  // A type without its own sentence shows its raw name.
  return type;
}

}  // namespace server::battle
