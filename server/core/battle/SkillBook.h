#pragma once
// Every skill of the pack as the battle rules read it: its sheet (costs, classes, cooldown,
// target mask) and its "effects", built once at start from the pack's skill records.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/core/catalog/Loadouts.h"
#include "wire/Json.h"

namespace server::battle {

// Class fields of a skill (see the content pack's README).
inline constexpr std::size_t kUniqueField = 2, kDurationField = 3, kPurposeField = 4;
inline constexpr long long kAction = 2, kControl = 3;  // duration values
inline constexpr long long kHarmful = 1;               // purpose value

struct EffectRule {
  std::string type;
  std::string target;                // "target", "self", "allies", "enemies"
  long long amount = 0;
  long long turns = 0;               // 0: applied once, not lasting
  long long kind = 0;                // energy kind, 4 for a random one
  std::vector<long long> classes;    // stun: the class ids it stops; empty stops all
  std::string from;                  // invulnerable: "ally", "enemy", "team", "all"
  long long form = 0;                // transform
  std::optional<long long> background;  // transform: the render background it imposes
  long long skill = 0;               // replace, restore
  long long with = 0;                // replace
  std::optional<long long> ifEffect, ifOwnerEffect;
  bool reuse = false;                // the owner may use the skill's instant effects again while it lasts

  bool known() const;  // a type the rules carry out
  bool lasting() const;
  bool periodic() const;  // damage or heal repeated while it lasts
  bool damaging() const;
};

struct SkillRule {
  catalog::SkillSheet sheet;
  std::string name;
  std::vector<EffectRule> effects;

  long long classField(std::size_t field) const { return sheet.classes[field]; }
  // The class ids of the skill (field value plus the field's offset).
  std::vector<long long> classIds() const;
  bool unique() const { return classField(kUniqueField) == 1; }
  bool selfOnly() const;
  bool revives() const;
  bool reusable() const;
};

class SkillBook {
 public:
  SkillBook() = default;
  // skills: the pack's skill records with their "effects".
  explicit SkillBook(const wire::Json& skills);

  const SkillRule* of(long long id) const;

 private:
  std::map<long long, SkillRule> skills_;
};

}  // namespace server::battle
