#include "server/core/accounts/AccountReset.h"

#include <algorithm>

#include "server/core/accounts/AccountRules.h"
#include "server/core/accounts/StartingItems.h"
#include "server/core/users/TeamString.h"
#include "server/store/RowReader.h"
#include "wire/Proof.h"

namespace server::accounts {
namespace {

constexpr long long kMinuteSeconds = 60;

// A team keeps its characters only while all of them are still the player's after the reset.
bool holdsOnlyStartingCharacters(const std::string& team, const catalog::Roster& roster) {
  const std::optional<users::Team> slots = users::parseTeamString(team);
  if (!slots) return false;
  return std::all_of(slots->begin(), slots->end(), [&roster](long long id) {
    return id == 0 || std::find(roster.publicIds.begin(), roster.publicIds.end(), id) != roster.publicIds.end();
  });
}

}  // namespace

AccountReset::AccountReset(store::Store& store, const catalog::Roster& roster, ResetRules rules, Clock clock)
    : store_(store), roster_(roster), rules_(std::move(rules)), clock_(std::move(clock)) {}

bool AccountReset::isCurrentProof(const std::string& proof, long long now) const {
  for (long long time = now - rules_.windowSeconds; time <= now + rules_.windowSeconds;
       time += kMinuteSeconds) {
    if (proof == wire::resetProof(rules_.proofText, time)) return true;
  }
  return false;
}

std::string AccountReset::reset(PlayerId player, const std::optional<std::string>& proof) {
  if (!proof) return kInvalidRequest;
  if (!isCurrentProof(*proof, clock_())) return kOutdatedClient;
  bool found = false;
  store_.transaction([&] {
    const auto rows = store_.query("SELECT team FROM users WHERE id_user = ?1", {player});
    if (rows.empty()) return;
    found = true;
    const std::string team = store::RowReader(rows.front()).text();
    store_.query(
        "UPDATE users SET user_level = 1, user_title = 0, xp = 0, ladder_rank = 0, win = 0, lose = 0, streak = 0, "
        "highest_streak = 0, highest_level = 1 WHERE id_user = ?1",
        {player});
    if (!holdsOnlyStartingCharacters(team, roster_)) {
      store_.query("UPDATE users SET team = ?1 WHERE id_user = ?2", {users::teamString({0, 0, 0}), player});
    }
    store_.query("DELETE FROM user_missions WHERE id_user = ?1", {player});
    store_.query("DELETE FROM user_mission_goals WHERE id_user = ?1", {player});
    store_.query("DELETE FROM user_titles WHERE id_user = ?1", {player});
    store_.query("DELETE FROM user_characters WHERE id_user = ?1", {player});
    grantStartingItems(store_, roster_, player);
  });
  return found ? kAccountReset : kLogInAgain;
}

}  // namespace server::accounts
