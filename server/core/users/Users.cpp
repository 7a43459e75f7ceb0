#include "server/core/users/Users.h"

#include <set>
#include <string>

#include "server/core/NameKey.h"
#include "server/core/users/PlayerRank.h"
#include "server/core/users/TeamString.h"
#include "wire/FieldCode.h"
#include "wire/Level.h"

namespace server::users {
namespace {

using wire::Json;

constexpr const char* kHiddenTeam = "0|0|0";

std::string joinedIds(const std::vector<long long>& ids) {
  std::string text;
  for (const long long id : ids) text += (text.empty() ? "" : "|") + std::to_string(id);
  return text;
}

}  // namespace

Users::Users(store::Store& store, const catalog::Roster& roster) : store_(store), roster_(roster) {}

std::vector<long long> Users::ids(std::string_view sql, long long userId) {
  std::vector<long long> found;
  for (const store::Row& row : store_.query(sql, {userId})) found.push_back(row.integer(0));
  return found;
}

Json Users::missionGoals(long long userId) {
  Json goals = Json::array();
  const auto rows = store_.query(
      "SELECT id_mission_goal, amount FROM user_mission_goals WHERE id_user = ?1 ORDER BY id_mission_goal", {userId});
  for (const store::Row& row : rows) goals.push_back(Json{{"id_mission_goal", row.integer(0)}, {"amount", row.integer(1)}});
  return goals;
}

std::optional<Json> Users::user(long long userId, Viewer viewer) {
  // The several reads of one answer on one snapshot.
  std::optional<Json> user;
  store_.read([&] { user = readUser(userId, viewer); });
  return user;
}

std::optional<Json> Users::readUser(long long userId, Viewer viewer) {
  const auto rows = store_.query(
      "SELECT u.id_user, u.name, u.has_image, m.id_clan, u.team, u.register_time, u.user_level, u.user_title, u.xp, "
      "u.hide_team, u.ladder_rank, u.win, u.lose, u.streak, u.highest_streak, u.highest_level "
      "FROM users u LEFT JOIN clan_members m ON m.id_user = u.id_user WHERE u.id_user = ?1",
      {userId});
  if (rows.empty()) return std::nullopt;
  const store::Row& row = rows.front();
  const bool owner = viewer == Viewer::Owner;
  const bool hideTeam = row.integer(9) != 0;
  Json user = Json::object();
  user["id_user"] = row.integer(0);
  user["name"] = row.text(1);
  user["hasImage"] = row.integer(2);
  user["clan"] = row.isNull(3) ? Json() : Json(row.integer(3));
  user["team"] = owner || !hideTeam ? row.text(4) : kHiddenTeam;
  user["register_time"] = row.integer(5);
  user["user_level"] = row.integer(6);
  user["user_title"] = row.integer(7);
  if (owner) {
    user["user_titles"] = joinedIds(ids("SELECT id_title FROM user_titles WHERE id_user = ?1 ORDER BY id_title", userId));
  }
  user["xp"] = row.integer(8);
  user["rank"] = playerRank(wire::level(row.integer(8)));
  user["hideTeam"] = row.integer(9);
  user["ladder_rank"] = row.integer(10);
  user["win"] = row.integer(11);
  user["lose"] = row.integer(12);
  user["streak"] = row.integer(13);
  user["highest_streak"] = row.integer(14);
  user["highest_level"] = row.integer(15);
  if (owner) {
    const Json progress = charactersAndMissions(userId);
    user["unlocked"] = progress["c"];
    user["missions"] = progress["m"];
    user["mission_goals"] = progress["g"];
  }
  return user;
}

std::optional<long long> Users::idByName(std::string_view name) {
  const auto rows = store_.query("SELECT id_user FROM users WHERE name_key = ?1", {nameKey(name)});
  if (rows.empty()) return std::nullopt;
  return rows.front().integer(0);
}

Json Users::charactersAndMissions(long long userId) {
  return Json{
      {"c", wire::encodeFieldCode(ids("SELECT id_character FROM user_characters WHERE id_user = ?1", userId))},
      {"m", wire::encodeFieldCode(ids("SELECT id_mission FROM user_missions WHERE id_user = ?1", userId))},
      {"g", missionGoals(userId)},
  };
}

bool Users::saveTeam(long long userId, std::string_view text) {
  const std::optional<Team> team = parseTeamString(text);
  if (!team) return false;
  const std::vector<long long> owned = ids("SELECT id_character FROM user_characters WHERE id_user = ?1", userId);
  const std::set<long long> unlocked(owned.begin(), owned.end());
  std::set<long long> chosen;
  for (const long long id : *team) {
    if (id == 0) continue;
    if (!roster_.has(id) || unlocked.count(id) == 0 || !chosen.insert(id).second) return false;
  }
  return !store_.query("UPDATE users SET team = ?1 WHERE id_user = ?2 RETURNING id_user", {teamString(*team), userId})
              .empty();
}

}  // namespace server::users
