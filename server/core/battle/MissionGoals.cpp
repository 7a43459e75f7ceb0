/*
 * Turns the result of an ended match into stored progress on a player's missions. The constructors
 * parse the mission records and the characters' tags into plain rules; recordProgress then reads
 * the player's xp, finished missions and held amounts from the store, asks progressOf what the
 * match adds to a goal, and writes back the amounts that changed. When the goals of a mission are
 * all full in the same pass, complete stores the mission and grants its rewards. Recording leaves
 * the book itself unchanged; player state lives in the store.
 */
#include "server/core/battle/MissionGoals.h"

#include <algorithm>

#include "server/core/matchmaking/MatchKind.h"
#include "server/store/RowReader.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"
#include "wire/Level.h"

namespace server::battle {
namespace {

using wire::Json;

// Splits on bars and drops pieces that do not read as whole numbers. "3|7" gives the pieces 0 to 1
// and 2 to 3, then start becomes 4, past the size of 3, and the loop ends.
std::vector<long long> idsOf(const std::string& joined) {
  std::vector<long long> ids;
  std::size_t start = 0;
  while (start <= joined.size()) {
    const std::size_t bar = std::min(joined.find('|', start), joined.size());
    if (const auto id = wire::toWhole(Json(joined.substr(start, bar - start)))) ids.push_back(*id);
    start = bar + 1;
  }
  return ids;
}

std::optional<long long> optionalWhole(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? std::nullopt : wire::toWhole(*found);
}

std::map<long long, std::vector<long long>> characterTags(const catalog::Catalog& catalog) {
  std::map<long long, std::vector<long long>> tags;
  for (const auto& served : catalog.records[static_cast<std::size_t>(wire::RecordKind::Character)]) {
    const Json character = wire::parse(served.text);
    tags[wire::wholeOr(character, "id_character", 0)] = idsOf(wire::textOr(character, "tags", ""));
  }
  return tags;
}

// A skill goal without a skill id counts nothing, and a skill the tally does not hold counts as
// zero.
long long countOf(const std::map<long long, long long>& counts, const std::optional<long long>& skill) {
  if (!skill) return 0;
  const auto found = counts.find(*skill);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

MissionBook::MissionBook(const catalog::Catalog& catalog) : MissionBook(catalog.missionSources, characterTags(catalog)) {}

MissionBook::MissionBook(const Json& missions, std::map<long long, std::vector<long long>> tags)
    : tags_(std::move(tags)) {
  if (!missions.is_array()) return;
  for (const Json& source : missions) {
    if (!source.is_object()) continue;
    MissionRule mission{.id = wire::wholeOr(source, "id_mission", 0),
                        .requiredLevel = wire::wholeOr(source, "required_level", 1),
                        .requiredMissions = idsOf(wire::textOr(source, "required_mission", ""))};
    const auto goals = source.find("goals");
    if (goals != source.end() && goals->is_array()) {
      for (const Json& goal : *goals) {
        const auto counts = goal.find("counts");
        // A goal that no match counts keeps its mission from completing.
        if (counts == goal.end() || !counts->is_object()) {
          // The event stays empty, which progressOf answers with 0, and the amount is at least 1,
          // since a goal of 0 would be reached at once.
          mission.goals.push_back(GoalRule{.id = wire::wholeOr(goal, "id_mission_goal", 0),
                                           .amount = std::max(1LL, wire::wholeOr(goal, "amount", 0))});
          continue;
        }
        mission.goals.push_back(GoalRule{.id = wire::wholeOr(goal, "id_mission_goal", 0),
                                         .amount = wire::wholeOr(goal, "amount", 0),
                                         .event = wire::textOr(*counts, "event", ""),
                                         .character = optionalWhole(*counts, "character"),
                                         .tag = optionalWhole(*counts, "tag"),
                                         .skill = optionalWhole(*counts, "skill"),
                                         .ladderOnly = counts->value("ladder", false)});
      }
    }
    const auto rewards = source.find("rewards");
    if (rewards != source.end() && rewards->is_array()) {
      for (const Json& reward : *rewards) {
        const auto type = optionalWhole(reward, "reward_type");
        const auto id = optionalWhole(reward, "reward_id");
        if (type && id) mission.rewards.push_back(Reward{.type = *type, .id = *id});
      }
    }
    missions_.push_back(std::move(mission));
  }
}

// Use, hit and heal goals are answered before the won check, so they grow in lost matches too; the
// win events after it bring at most 1 a match. An event name not known here brings 0.
long long MissionBook::progressOf(const GoalRule& goal, const Match& match, int side, bool won) const {
  const PlayerSide& own = match.sides[side];
  if (goal.event == "use") return countOf(own.tally.uses, goal.skill);
  if (goal.event == "hit") return countOf(own.tally.hits, goal.skill);
  if (goal.event == "heal") return countOf(own.tally.healing, goal.skill);
  if (!won) return 0;
  if (goal.event == "flawless_win") {
    return std::all_of(own.team.begin(), own.team.end(), [](const Fighter& fighter) { return fighter.alive(); }) ? 1 : 0;
  }
  if (goal.event != "win") return 0;
  if (goal.ladderOnly && match.kind != matchmaking::number(matchmaking::MatchKind::Ladder)) return 0;
  // Character and tag must fit the same fighter, and a goal with neither fits any team that has a
  // fighter. Defeated fighters count as well, since alive is not asked.
  const bool fits = std::any_of(own.team.begin(), own.team.end(), [&](const Fighter& fighter) {
    if (goal.character && fighter.character != *goal.character) return false;
    if (!goal.tag) return true;
    const auto tags = tags_.find(fighter.character);
    return tags != tags_.end() && std::find(tags->second.begin(), tags->second.end(), *goal.tag) != tags->second.end();
  });
  return fits ? 1 : 0;
}

void MissionBook::recordProgress(store::Store& store, const Match& match, int side) const {
  if (match.kind == matchmaking::number(matchmaking::MatchKind::Private)) return;
  const PlayerId player = match.sides[side].player;
  const bool won = match.winner == player;
  const auto xp = store::onlyInteger(store.query("SELECT xp FROM users WHERE id_user = ?1", {player}));
  if (!xp) return;
  // Read once before the loop, so a mission completed further down does not open the missions that
  // require it during this pass.
  std::vector<long long> completed;
  for (const auto& row : store.query("SELECT id_mission FROM user_missions WHERE id_user = ?1", {player})) {
    completed.push_back(row.integer(0));
  }
  const auto done = [&](long long mission) { return std::find(completed.begin(), completed.end(), mission) != completed.end(); };
  for (const MissionRule& mission : missions_) {
    if (done(mission.id) || wire::level(*xp) < mission.requiredLevel ||
        !std::all_of(mission.requiredMissions.begin(), mission.requiredMissions.end(), done)) {
      continue;
    }
    // A mission without goals starts as not reached, so it is not completed here.
    bool reached = !mission.goals.empty();
    for (const GoalRule& goal : mission.goals) {
      const auto held = store::onlyInteger(store.query(
          "SELECT amount FROM user_mission_goals WHERE id_user = ?1 AND id_mission_goal = ?2", {player, goal.id}));
      // In a row: a win adds one, a loss starts again.
      const long long amount = goal.event == "win_streak" ? (won ? held.value_or(0) + 1 : 0)
                                                          : held.value_or(0) + progressOf(goal, match, side, won);
      // Progress stops at the goal's amount: 8 held and 5 brought against a goal of 10 store 10,
      // not 13. A full win streak still falls back to 0 on a loss while another goal keeps the
      // mission open.
      const long long capped = std::min(amount, goal.amount);
      reached = reached && capped >= goal.amount;
      // Skips the write when nothing changed, and makes no row for a goal still at 0. A streak
      // broken from 3 does get written, as 0.
      if (held == capped || (!held && capped == 0)) continue;
      store.query(
          "INSERT INTO user_mission_goals (id_user, id_mission_goal, amount) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (id_user, id_mission_goal) DO UPDATE SET amount = excluded.amount",
          {player, goal.id, capped});
    }
    if (reached) complete(store, player, mission);
  }
}

// Each insert ignores a row that is already there, so a character or title the player already owns
// does not stop the rest. Reward types other than 0 and 1 pass without a write.
void MissionBook::complete(store::Store& store, PlayerId player, const MissionRule& mission) const {
  store.query("INSERT INTO user_missions (id_user, id_mission) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
              {player, mission.id});
  for (const Reward& reward : mission.rewards) {
    if (reward.type == 0) {
      store.query("INSERT INTO user_characters (id_user, id_character) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
                  {player, reward.id});
    } else if (reward.type == 1) {
      store.query("INSERT INTO user_titles (id_user, id_title) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
                  {player, reward.id});
    }
  }
}

}  // namespace server::battle
