/*
 * Builds the JSON a match begins with, from the two sides and the skill sheets of their
 * characters. firstMatchState asks playerState for one entry per side, which asks member for each
 * character of the team, which asks skillEntry for each sheet. Nothing is stored here;
 * Matchmaking::createMatch writes the result as the match's state.
 */
#include "server/core/matchmaking/FirstState.h"

namespace server::matchmaking {
namespace {

using wire::Json;

Json skillEntry(const catalog::SkillSheet& skill) {
  return Json{{"id_skill", skill.id},
              {"chakra", skill.chakra},
              {"classes", skill.classes},
              {"current_cooldown", 0},
              {"cooldown", skill.cooldown},
              {"targetType", skill.targetType},
              {"targetMultiple", skill.targetMultiple},
              {"canUse", skill.canUse}};
}

// A character for which loadouts has no sheets still joins the team, with an empty "skills" list.
Json member(long long character, const catalog::Loadouts& loadouts) {
  Json skills = Json::array();
  if (const auto* sheets = loadouts.of(character)) {
    for (const catalog::SkillSheet& skill : *sheets) skills.push_back(skillEntry(skill));
  }
  return Json{{"id_character", character}, {"health", kFullHealth}, {"effects", Json::array()}, {"skills", skills}};
}

Json playerState(const Side& side, const catalog::Loadouts& loadouts) {
  Json team = Json::array();
  for (const long long character : side.team) team.push_back(member(character, loadouts));
  return Json{{"id_user", side.player}, {"team", team}, {"chakra_pool", kStartingEnergy}};
}

}  // namespace

// The order of sides becomes the order of "users_state", so index 0 is the player of turn 0. Both
// times start as now; Matchmaking::matchState later replaces "matchServerTime" at each read, while
// "turnStartTime" stays as stored.
Json firstMatchState(long long matchId, MatchKind kind, const std::array<Side, 2>& sides, long long now,
                     const catalog::Loadouts& loadouts) {
  return Json{{"users_state", Json::array({playerState(sides[0], loadouts), playerState(sides[1], loadouts)})},
              {"turn", 0},
              {"turnStartTime", now},
              {"matchServerTime", now},
              {"chat", nullptr},
              {"id_match", matchId},
              {"match_type", number(kind)}};
}

}  // namespace server::matchmaking
