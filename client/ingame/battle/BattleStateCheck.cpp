#include "ingame/battle/BattleStateCheck.h"

#include "data/MemberForms.h"

namespace {

constexpr std::size_t kTeamSize = 3;
constexpr std::size_t kSkills = 4;
constexpr std::size_t kEnergyKinds = 4;

bool allNumbers(const wire::Json& values) {
  for (const wire::Json& value : values) {
    if (!value.is_number()) return false;
  }
  return true;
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
  if (!(value >= 0.0 && value <= 100.0)) return false;
  return member["skills"].size() == kSkills;
}

bool isPlayer(const wire::Json& player) {
  if (!player.is_object()) return false;
  const auto team = player.find("team");
  const auto pool = player.find("chakra_pool");
  if (team == player.end() || !team->is_array() || team->size() != kTeamSize) return false;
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
