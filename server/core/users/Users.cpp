/*
 * Answers what a user is and has, and changes the team, the title and the hidden-team flag. A user
 * object is built from one row plus, for the owner only, the records gathered by progress. Both
 * saving a team and taking it into battle go through ownsTeam, which differs between them only in
 * whether empty slots pass. The setters report success by whether their update returned a row.
 */
#include "server/core/users/Users.h"

#include <algorithm>
#include <set>
#include <utility>
#include <string>

#include "server/core/NameKey.h"
#include "server/core/users/PlayerRank.h"
#include "server/store/RowReader.h"
#include "wire/FieldCode.h"
#include "wire/Level.h"

namespace server::users {
namespace {

using wire::Json;

constexpr const char* kHiddenTeam = "0|0|0";
// The members of a user object as its owner sees it.
constexpr std::size_t kUserMembers = 21;

// A user's row as kSelectUser selects it.
struct UserRow {
  long long id;
  std::string name;
  long long hasImage;
  // Nothing for a user who is in no clan: the LEFT JOIN keeps such a user's row and leaves id_clan
  // null.
  std::optional<long long> clan;
  std::string team;
  long long registerTime;
  long long level;
  long long title;
  long long xp;
  long long hideTeam;
  // Counted by the query and starting at 1: with two players above by experience and one level
  // with a lower id, it is 2 + 1 + 1 = 4.
  long long ladderRank;
  long long win;
  long long lose;
  long long streak;
  long long highestStreak;
  long long highestLevel;
};

constexpr const char* kSelectUser =
    "SELECT u.id_user, u.name, u.has_image, m.id_clan, u.team, u.register_time, u.user_level, u.user_title, u.xp, "
    "u.hide_team, "
    // The place on the ladder list: players above by experience, then those level with it by
    // a lower id; two counts, as each reads one range of the ladder's index.
    "(SELECT count(*) FROM users a WHERE a.xp > u.xp) + "
    "(SELECT count(*) FROM users a WHERE a.xp = u.xp AND a.id_user < u.id_user) + 1, "
    "u.win, u.lose, u.streak, u.highest_streak, u.highest_level "
    "FROM users u LEFT JOIN clan_members m ON m.id_user = u.id_user WHERE u.id_user = ?1";

UserRow readUser(const store::Row& row) {
  store::RowReader column(row);
  // The reader steps through the columns one by one, and braces evaluate left to right, so the
  // order here must be that of kSelectUser. A new column has to be added at the same place in the
  // query, in UserRow and here.
  return UserRow{.id = column.integer(),
                 .name = column.text(),
                 .hasImage = column.integer(),
                 .clan = column.integerOrNull(),
                 .team = column.text(),
                 .registerTime = column.integer(),
                 .level = column.integer(),
                 .title = column.integer(),
                 .xp = column.integer(),
                 .hideTeam = column.integer(),
                 .ladderRank = column.integer(),
                 .win = column.integer(),
                 .lose = column.integer(),
                 .streak = column.integer(),
                 .highestStreak = column.integer(),
                 .highestLevel = column.integer()};
}

// Every record of what a user has and has done, in one query: its kind, its id, and for a
// mission goal its amount. Unordered: sorting a few ids costs less here than in the query.
constexpr const char* kSelectProgress =
    "SELECT 1, id_title, 0 FROM user_titles WHERE id_user = ?1 "
    "UNION ALL SELECT 2, id_character, 0 FROM user_characters WHERE id_user = ?1 "
    "UNION ALL SELECT 3, id_mission, 0 FROM user_missions WHERE id_user = ?1 "
    "UNION ALL SELECT 4, id_mission_goal, amount FROM user_mission_goals WHERE id_user = ?1";

// The values are the literal first columns of kSelectProgress; change both together.
enum ProgressKind : long long { kTitle = 1, kCharacter = 2, kMission = 3, kMissionGoal = 4 };

struct ProgressRow {
  long long kind;
  long long id;
  // Zero for every kind but a mission goal.
  long long amount;
};

ProgressRow readProgress(const store::Row& row) {
  store::RowReader column(row);
  return ProgressRow{.kind = column.integer(), .id = column.integer(), .amount = column.integer()};
}

// Ids 3 and 7 give "3|7"; no ids give an empty text.
std::string joinedIds(const std::vector<long long>& ids) {
  std::string text;
  for (const long long id : ids) text += (text.empty() ? "" : "|") + std::to_string(id);
  return text;
}

}  // namespace

Users::Users(store::Store& store, const catalog::Roster& roster) : store_(store), roster_(roster) {}

// The query must take the user as ?1 and select the wanted integer as its first column.
std::vector<long long> Users::ids(std::string_view sql, long long userId) {
  std::vector<long long> found;
  for (const store::Row& row : store_.query(sql, {userId})) found.push_back(store::RowReader(row).integer());
  return found;
}

// Sorts one mixed result into four lists by the kind in each row. A user with no records, or one
// that does not exist, gets empty lists.
Users::Progress Users::progress(long long userId) {
  Progress progress;
  std::vector<std::pair<long long, long long>> goals;
  for (const store::Row& row : store_.query(kSelectProgress, {userId})) {
    const ProgressRow record = readProgress(row);
    switch (record.kind) {
      case kTitle: progress.titles.push_back(record.id); break;
      case kCharacter: progress.characters.push_back(record.id); break;
      case kMission: progress.missions.push_back(record.id); break;
      case kMissionGoal: goals.emplace_back(record.id, record.amount); break;
    }
  }
  // Titles and goals get their order here, as the query promises none; characters and missions go
  // on to encodeFieldCode as they came.
  std::sort(progress.titles.begin(), progress.titles.end());
  std::sort(goals.begin(), goals.end());
  // Set even without goals, so the answer then holds an empty list and not null.
  progress.goals = Json::array();
  for (const auto& [goal, amount] : goals) progress.goals.push_back(Json{{"id_mission_goal", goal}, {"amount", amount}});
  return progress;
}

std::optional<Json> Users::user(long long userId, Viewer viewer) {
  // The several reads of one answer on one snapshot.
  std::optional<Json> user;
  store_.read([&] { user = answerUser(userId, viewer); });
  return user;
}

// Runs inside the read that user opens, so the row and the progress belong to the same moment. The
// owner gets 21 members; another viewer gets 17, without user_titles, unlocked, missions and
// mission_goals.
std::optional<Json> Users::answerUser(long long userId, Viewer viewer) {
  const auto rows = store_.query(kSelectUser, {userId});
  if (rows.empty()) return std::nullopt;
  UserRow row = readUser(rows.front());
  const bool owner = viewer == Viewer::Owner;
  // Another viewer's answer uses none of this, so the second query is spared.
  Progress progress = owner ? this->progress(userId) : Progress{};
  Json user = Json::object();
  // Room for every member at once, instead of growing member by member.
  user.get_ptr<Json::object_t*>()->reserve(kUserMembers);
  user["id_user"] = row.id;
  user["name"] = std::move(row.name);
  user["hasImage"] = row.hasImage;
  // The member is always present, and is null for a user without a clan.
  user["clan"] = row.clan ? Json(*row.clan) : Json();
  // The owner sees the real team even while it is hidden. Others get a text of the same form with
  // three empty slots, and can still tell from hideTeam that it is hidden.
  user["team"] = owner || row.hideTeam == 0 ? std::move(row.team) : std::string(kHiddenTeam);
  user["register_time"] = row.registerTime;
  user["user_level"] = row.level;
  user["user_title"] = row.title;
  if (owner) {
    user["user_titles"] = joinedIds(progress.titles);
  }
  user["xp"] = row.xp;
  // Worked out from the experience and not from the user_level column. By playerRank, level 8 is
  // rank 2, as 7 / 5 rounds to 1, and level 9 is rank 3, as 8 / 5 rounds to 2.
  user["rank"] = playerRank(wire::level(row.xp));
  user["hideTeam"] = row.hideTeam;
  user["ladder_rank"] = row.ladderRank;
  user["win"] = row.win;
  user["lose"] = row.lose;
  user["streak"] = row.streak;
  user["highest_streak"] = row.highestStreak;
  user["highest_level"] = row.highestLevel;
  if (owner) {
    user["unlocked"] = wire::encodeFieldCode(std::move(progress.characters));
    user["missions"] = wire::encodeFieldCode(std::move(progress.missions));
    user["mission_goals"] = std::move(progress.goals);
  }
  return user;
}

// Compared by key and not by the name as typed, so all spellings that nameKey turns into one key
// find the same user.
std::optional<long long> Users::idByName(std::string_view name) {
  return store::onlyInteger(store_.query("SELECT id_user FROM users WHERE name_key = ?1", {nameKey(name)}));
}

// The same three values the owner finds in the user object as unlocked, missions and
// mission_goals. They come from one query, so no surrounding read is needed.
Json Users::charactersAndMissions(long long userId) {
  Progress progress = this->progress(userId);
  return Json{
      {"c", wire::encodeFieldCode(std::move(progress.characters))},
      {"m", wire::encodeFieldCode(std::move(progress.missions))},
      {"g", std::move(progress.goals)},
  };
}

// Each chosen id must be in the roster, be unlocked by the user and appear once. With 12 and 7
// unlocked, 12, 0, 7 passes only when empty slots are allowed, and 12, 12, 7 never does.
bool Users::ownsTeam(long long userId, const Team& team, bool emptySlotsAllowed) {
  const std::vector<long long> owned = ids("SELECT id_character FROM user_characters WHERE id_user = ?1", userId);
  const std::set<long long> unlocked(owned.begin(), owned.end());
  std::set<long long> chosen;
  for (const long long id : team) {
    // Skipped before the duplicate test, so several slots may be empty at once.
    if (id == 0 && emptySlotsAllowed) continue;
    // The insert comes last and fails for an id already chosen.
    if (!roster_.has(id) || unlocked.count(id) == 0 || !chosen.insert(id).second) return false;
  }
  return true;
}

bool Users::saveTeam(long long userId, std::string_view text) {
  const std::optional<Team> team = parseTeamString(text);
  if (!team || !ownsTeam(userId, *team, true)) return false;
  // RETURNING gives a row only when the user exists, so an unknown user makes this false.
  return !store_.query("UPDATE users SET team = ?1 WHERE id_user = ?2 RETURNING id_user", {teamString(*team), userId})
              .empty();
}

// Tests the stored team again and more strictly than saveTeam did: a team saved with an empty slot
// is kept, but gives nothing here.
std::optional<Team> Users::battleTeam(long long userId) {
  const auto rows = store_.query("SELECT team FROM users WHERE id_user = ?1", {userId});
  if (rows.empty()) return std::nullopt;
  const std::optional<Team> team = parseTeamString(store::RowReader(rows.front()).text());
  if (!team || !ownsTeam(userId, *team, false)) return std::nullopt;
  return team;
}

// True whenever the user exists, even if the flag already had this value.
bool Users::setHideTeam(long long userId, bool hide) {
  return !store_.query("UPDATE users SET hide_team = ?1 WHERE id_user = ?2 RETURNING id_user", {hide ? 1LL : 0LL, userId})
              .empty();
}

// The test that the user has the title is part of the update itself, so nothing can change between
// the two. False means that the title is not the user's or that the user does not exist.
bool Users::setTitle(long long userId, long long titleId) {
  return !store_
              .query(
                  "UPDATE users SET user_title = ?1 WHERE id_user = ?2 AND EXISTS "
                  "(SELECT 1 FROM user_titles WHERE id_user = ?2 AND id_title = ?1) RETURNING id_user",
                  {titleId, userId})
              .empty();
}

}  // namespace server::users
