/*
 * Answers whose turn it is and which user is which by finding the logged-in user in the stored
 * state. The queries go through playerEntry, which relies on usersState for two checked entries.
 * The match id and type are copied from the state by is_my_turn and then kept until end_match, so
 * a later state does not replace them.
 */
#include "singletons/BattleManager.h"

#include "data/users/User.h"
#include "singletons/LoggedUser.h"
#include "wire/Fields.h"

BattleManager::BattleManager(const LoggedUser& session, QObject* parent) : QObject(parent), _session(session) {}

void BattleManager::set_matchState(const wire::Json& state) {
  _matchState = state.is_object() ? state : wire::Json();
}

void BattleManager::end_match() {
  _matchState = nullptr;
  _currentMatchId = nullptr;
  _currentMatchType = nullptr;
  _userIsFirst = false;
  _duringMatch = false;
}

// The static null gives a failed check something to return by reference. The size test is what
// lets callers index 0, 1 and 1 - entry without checking again.
const wire::Json& BattleManager::usersState() const {
  static const wire::Json none;
  if (!_matchState.is_object()) return none;
  const auto it = _matchState.find("users_state");
  return it != _matchState.end() && it->is_array() && it->size() == 2 ? *it : none;
}

int BattleManager::playerEntry() const {
  const wire::Json& entries = usersState();
  if (!_duringMatch || entries.is_null() || _session.current_user == nullptr) return -1;
  const qint64 player = _session.current_user->getID();
  for (int entry = 0; entry < 2; ++entry) {
    if (wire::wholeOr(entries[entry], "id_user", -1) == player) return entry;
  }
  return -1;
}

wire::Json BattleManager::get_user() {
  const int entry = playerEntry();
  if (entry < 0) return nullptr;
  _userIsFirst = entry == 0;
  return usersState()[entry];
}

wire::Json BattleManager::get_enemy() {
  const int entry = playerEntry();
  if (entry < 0) return nullptr;
  return usersState()[1 - entry];
}

bool BattleManager::is_my_turn() {
  if (_turnPassedRequest) return false;
  const int entry = playerEntry();
  if (entry < 0) return false;
  _userIsFirst = entry == 0;
  if (_currentMatchId.is_null() && _matchState.contains("id_match")) _currentMatchId = _matchState["id_match"];
  if (_currentMatchType.is_null() && _matchState.contains("match_type")) _currentMatchType = _matchState["match_type"];
  const std::optional<long long> turn =
      wire::toWhole(_matchState.contains("turn") ? _matchState["turn"] : wire::Json());
  if (!turn) return false;
  // Entry 1 on turn 3 compares false with false, so it may move; on turn 4 it compares false with
  // true and waits.
  return (entry == 0) == (*turn % 2 == 0);
}
