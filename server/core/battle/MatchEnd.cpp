/*
 * Writes the result of a finished match to the store. recordEnd drives it: it moves both players
 * from the running match to the ended one, lets the missions count, and then, for a ladder match,
 * works out the experience from both levels and updates each player and clan. The history row
 * comes last because it carries that experience. The order matters, since the levels are read from
 * the same xp that the player updates change.
 */
#include "server/core/battle/MatchEnd.h"

#include <algorithm>
#include <string>

#include "server/core/matchmaking/MatchKind.h"
#include "server/store/RowReader.h"
#include "wire/Level.h"

namespace server::battle {
namespace {

// The characters in team order, as in "12|7|31".
std::string teamText(const PlayerSide& side) {
  std::string text;
  for (const Fighter& fighter : side.team) text += (text.empty() ? "" : "|") + std::to_string(fighter.character);
  return text;
}

void recordPlayer(store::Store& store, PlayerId player, bool won, long long xpChange) {
  const auto rows =
      store.query("SELECT xp, streak, highest_streak, highest_level FROM users WHERE id_user = ?1", {player});
  if (rows.empty()) return;
  store::RowReader column(rows.front());
  // The reader hands out the columns in the order of the SELECT, so these reads must keep that
  // order. Experience stops at 0 however large the loss.
  const long long xp = std::max(0LL, column.integer() + xpChange);
  const long long streak = streakAfter(column.integer(), won);
  const long long highestStreak = std::max<long long>(column.integer(), streak);
  const long long level = wire::level(xp);
  // The level follows xp down after a loss; the highest level keeps its peak.
  const long long highestLevel = std::max<long long>(column.integer(), level);
  store.query(
      "UPDATE users SET xp = ?1, user_level = ?2, highest_level = ?3, win = win + ?4, lose = lose + ?5, streak = ?6, "
      "highest_streak = ?7 WHERE id_user = ?8",
      {xp, level, highestLevel, won ? 1 : 0, won ? 0 : 1, streak, highestStreak, player});
  // A loss costs the clan no experience and is only counted. For a player without a clan the
  // subquery gives NULL and no row changes.
  store.query(
      "UPDATE clans SET xp = xp + ?1, win = win + ?2, lose = lose + ?3 "
      "WHERE id_clan = (SELECT id_clan FROM clan_members WHERE id_user = ?4)",
      {won ? xpChange : 0, won ? 1 : 0, won ? 0 : 1, player});
}

// A player without a row is rated at the level of 0 experience.
int levelOf(store::Store& store, PlayerId player) {
  return wire::level(store::onlyInteger(store.query("SELECT xp FROM users WHERE id_user = ?1", {player})).value_or(0));
}

}  // namespace

LadderExperience ladderExperience(int winnerLevel, int loserLevel) {
  const int gap = loserLevel - winnerLevel;  // above 0 when the winner beat a stronger player
  // Equal levels give 25 and 15. A level 10 winner over a level 15 loser has gap 5, so 40 gained
  // and 25 lost; from gap 9 upward both stay at 50 and 30, from -5 downward at 10 and 5.
  return LadderExperience{.gained = std::clamp(25LL + 3LL * gap, 10LL, 50LL),
                          .lost = std::clamp(15LL + 2LL * gap, 5LL, 30LL)};
}

long long streakAfter(long long streak, bool won) {
  if (won) return streak + 1;
  // A loss ends a winning streak at once: 4 becomes -1, and -1 becomes -2.
  return streak >= 0 ? -1 : streak - 1;
}

void recordEnd(store::Store& store, const Match& match, const MissionBook& missions, long long now) {
  const PlayerId winner = *match.winner;
  const PlayerId first = match.sides[0].player, second = match.sides[1].player;
  const PlayerId loser = winner == first ? second : first;
  store.query("DELETE FROM match_players WHERE id_match = ?1", {match.id});
  // One row per player, so a newer ended match replaces the one kept before.
  store.query(
      "INSERT INTO match_endings (id_user, id_match) VALUES (?1, ?3), (?2, ?3) "
      "ON CONFLICT (id_user) DO UPDATE SET id_match = excluded.id_match",
      {first, second, match.id});
  // Missions see the players' levels from before this match's experience.
  for (int side = 0; side < 2; ++side) missions.recordProgress(store, match, side);
  // Stays at zero for other kinds of match, and the history row then records 0 for both.
  LadderExperience experience;
  if (match.kind == matchmaking::number(matchmaking::MatchKind::Ladder)) {
    // Both levels are read before either player is updated, so the winner's gain cannot shift the
    // gap.
    experience = ladderExperience(levelOf(store, winner), levelOf(store, loser));
    recordPlayer(store, winner, true, experience.gained);
    recordPlayer(store, loser, false, -experience.lost);
  }

  store.query(
      "INSERT INTO match_history (id_match, match_type, first_user, second_user, first_team, second_team, winner, "
      "xp_gained, xp_lost, ended_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT DO NOTHING",
      {match.id, match.kind, first, second, teamText(match.sides[0]), teamText(match.sides[1]), winner,
       experience.gained, experience.lost, now});
}

}  // namespace server::battle
