/*
 * Vets a match state in two passes, so that later readers can index it without testing again.
 * membersPlayable walks from the two players down through members to skills and effects and stops
 * at the first misfit, looking at shapes and ranges. idsKnown then looks the ids up in the shared
 * catalogs; it indexes the JSON without any test of its own, so it may run only on a state that
 * membersPlayable has accepted.
 */
#include "ingame/battle/BattleStateCheck.h"

#include "data/MemberForms.h"
#include "data/characters/Characters.h"
#include "data/skills/Skills.h"
#include "singletons/GlobalServices.h"

namespace {

constexpr std::size_t kTeamSize = 3;
constexpr std::size_t kSkills = 4;
constexpr std::size_t kEnergyKinds = 4;
constexpr std::size_t kCosts = 5;
// More effects than any match lays on one character: such a state is no real one.
constexpr std::size_t kMostEffects = 64;

// An empty list passes, so the callers test the size as well.
bool allNumbers(const wire::Json& values) {
  for (const wire::Json& value : values) {
    if (!value.is_number()) return false;
  }
  return true;
}

bool isSkill(const wire::Json& skill) {
  if (!hasForms(skill, {{"id_skill", Form::Whole, true}})) return false;
  for (const char* key : {"chakra", "classes"}) {
    const auto values = skill.find(key);
    // The end test comes first, because the later ones dereference the iterator.
    if (values == skill.end() || !values->is_array() || values->size() != kCosts || !allNumbers(*values)) return false;
  }
  return true;
}

bool isEffect(const wire::Json& effect) {
  // The presence test guards the index after it, which must not meet an absent key.
  return effect.is_object() && hasForms(effect, {{"effect_pic_id", Form::Whole, true}}) &&
         effect.contains("subeffects") && effect["subeffects"].is_array();
}

bool isMember(const wire::Json& member) {
  if (!hasForms(member, {{"id_character", Form::Whole, true},
                         {"effects", Form::Array, true},
                         {"skills", Form::Array, true}})) {
    return false;
  }
  const auto health = member.find("health");
  if (health == member.end() || !health->is_number()) return false;
  const double value = health->get<double>();
  // Both ends count as valid. The negated form also turns away a NaN, for which value < 0.0 and
  // value > 100.0 would both be false.
  if (!(value >= 0.0 && value <= 100.0)) return false;
  if (member["skills"].size() != kSkills || member["effects"].size() > kMostEffects) return false;
  for (const wire::Json& skill : member["skills"]) {
    if (!isSkill(skill)) return false;
  }
  for (const wire::Json& effect : member["effects"]) {
    if (!isEffect(effect)) return false;
  }
  return true;
}

bool isPlayer(const wire::Json& player) {
  if (!player.is_object()) return false;
  const auto team = player.find("team");
  const auto pool = player.find("chakra_pool");
  if (team == player.end() || !team->is_array() || team->size() != kTeamSize) return false;
  // A pool may be longer than four: the counters read a fifth entry as the total.
  if (pool == player.end() || !pool->is_array() || pool->size() < kEnergyKinds || !allNumbers(*pool)) return false;
  for (const wire::Json& member : *team) {
    if (!isMember(member)) return false;
  }
  return true;
}

}  // namespace

bool battle_state::membersPlayable(const wire::Json& state) {
  if (!state.is_object()) return false;
  const auto players = state.find("users_state");
  if (players == state.end() || !players->is_array() || players->size() != 2) return false;
  return isPlayer((*players)[0]) && isPlayer((*players)[1]);
}

bool battle_state::idsKnown(const wire::Json& state) {
  const Characters& characters = services().characters();
  const Skills& skills = services().skills();
  for (const wire::Json& player : state["users_state"]) {
    for (const wire::Json& member : player["team"]) {
      if (characters.getCharacter(member["id_character"]) == nullptr) return false;
      for (const wire::Json& skill : member["skills"]) {
        if (skills.getSkill(skill["id_skill"]) == nullptr) return false;
      }
      for (const wire::Json& effect : member["effects"]) {
        // An effect's picture id is looked up among the skills, so it has to be the id of a known
        // skill.
        if (skills.getSkill(effect["effect_pic_id"]) == nullptr) return false;
      }
    }
  }
  return true;
}
