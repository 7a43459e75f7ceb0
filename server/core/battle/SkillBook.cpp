#include "server/core/battle/SkillBook.h"

#include <algorithm>
#include <array>

#include "wire/Fields.h"

namespace server::battle {
namespace {

constexpr std::array<long long, 5> kClassOffsets{0, 2, 6, 7, 10};

std::optional<long long> optionalWhole(const wire::Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? std::nullopt : wire::toWhole(*found);
}

EffectRule effectRuleOf(const wire::Json& effect) {
  EffectRule rule{.type = wire::textOr(effect, "type", ""),
                  .target = wire::textOr(effect, "target", "target"),
                  .amount = std::max(0LL, wire::wholeOr(effect, "amount", 0)),
                  .turns = std::max(0LL, wire::wholeOr(effect, "turns", 0)),
                  .kind = std::clamp(wire::wholeOr(effect, "kind", 4), 0LL, 4LL),
                  .from = wire::textOr(effect, "from", "enemy"),
                  .form = wire::wholeOr(effect, "form", 0),
                  .background = optionalWhole(effect, "background"),
                  .skill = wire::wholeOr(effect, "skill", 0),
                  .with = wire::wholeOr(effect, "with", 0),
                  .ifEffect = optionalWhole(effect, "if_effect"),
                  .ifOwnerEffect = optionalWhole(effect, "if_owner_effect"),
                  .reuse = effect.value("reuse", false)};
  if (const auto classes = effect.find("classes"); classes != effect.end() && classes->is_array()) {
    for (const wire::Json& id : *classes) {
      if (const auto whole = wire::toWhole(id)) rule.classes.push_back(*whole);
    }
  }
  return rule;
}

}  // namespace

bool EffectRule::damaging() const {
  return type == "damage" || type == "piercing_damage" || type == "affliction_damage";
}

bool EffectRule::periodic() const { return turns > 0 && (damaging() || type == "heal"); }

bool EffectRule::known() const {
  static const std::array<const char*, 10> kInstant{"damage",       "piercing_damage", "affliction_damage",
                                                    "heal",         "revive",          "energy_gain",
                                                    "energy_drain", "cooldown_increase", "cleanse", "restore"};
  return lasting() || std::find(kInstant.begin(), kInstant.end(), type) != kInstant.end();
}

bool EffectRule::lasting() const {
  static const std::array<const char*, 10> kLasting{"stun",   "damage_reduction", "shield",    "invulnerable", "empower",
                                                     "weaken", "vulnerable",       "expose",    "transform",    "replace"};
  return periodic() || std::find(kLasting.begin(), kLasting.end(), type) != kLasting.end();
}

std::vector<long long> SkillRule::classIds() const {
  std::vector<long long> ids;
  for (std::size_t field = 0; field < kClassOffsets.size(); ++field) {
    if (sheet.classes[field] > 0) ids.push_back(sheet.classes[field] + kClassOffsets[field]);
  }
  return ids;
}

bool SkillRule::selfOnly() const {
  return !effects.empty() &&
         std::all_of(effects.begin(), effects.end(), [](const EffectRule& rule) { return rule.target == "self"; });
}

bool SkillRule::revives() const {
  return std::any_of(effects.begin(), effects.end(), [](const EffectRule& rule) { return rule.type == "revive"; });
}

bool SkillRule::reusable() const {
  return std::any_of(effects.begin(), effects.end(), [](const EffectRule& rule) { return rule.reuse; });
}

SkillBook::SkillBook(const wire::Json& skills) {
  if (!skills.is_array()) return;
  for (const wire::Json& record : skills) {
    SkillRule rule{.sheet = catalog::skillSheetOf(record), .name = wire::textOr(record, "name", "")};
    if (const auto effects = record.find("effects"); effects != record.end() && effects->is_array()) {
      for (const wire::Json& effect : *effects) {
        if (effect.is_object()) rule.effects.push_back(effectRuleOf(effect));
      }
    }
    skills_[rule.sheet.id] = std::move(rule);
  }
}

const SkillRule* SkillBook::of(long long id) const {
  const auto found = skills_.find(id);
  return found == skills_.end() ? nullptr : &found->second;
}

}  // namespace server::battle
