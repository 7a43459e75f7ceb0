#include "singletons/BattleManager.h"

#include "data/users/User.h"
#include "singletons/LoggedUser.h"
#include "wire/Fields.h"

BattleManager::BattleManager(const LoggedUser& session, QObject* parent) : QObject(parent), _session(session) {}

const wire::Json& BattleManager::usersState() const {
  static const wire::Json none;
  if (!matchState.is_object()) return none;
  const auto it = matchState.find("users_state");
  return it != matchState.end() && it->is_array() && it->size() == 2 ? *it : none;
}

int BattleManager::playerEntry() const {
  const wire::Json& entries = usersState();
  if (!during_match || entries.is_null() || _session.current_user == nullptr) return -1;
  const qint64 player = _session.current_user->getID();
  for (int entry = 0; entry < 2; ++entry) {
    if (wire::wholeOr(entries[entry], "id_user", -1) == player) return entry;
  }
  return -1;
}

wire::Json BattleManager::get_user() {
  const int entry = playerEntry();
  if (entry < 0) return nullptr;
  user_is_first = entry == 0;
  return usersState()[entry];
}

wire::Json BattleManager::get_enemy() {
  const int entry = playerEntry();
  if (entry < 0) return nullptr;
  return usersState()[1 - entry];
}

bool BattleManager::is_my_turn() {
  if (turn_passed_request) return false;
  const int entry = playerEntry();
  if (entry < 0) return false;
  user_is_first = entry == 0;
  if (current_match_id.is_null() && matchState.contains("id_match")) current_match_id = matchState["id_match"];
  if (current_match_type.is_null() && matchState.contains("match_type")) current_match_type = matchState["match_type"];
  const std::optional<long long> turn = wire::toWhole(matchState.contains("turn") ? matchState["turn"] : wire::Json());
  if (!turn) return false;
  return (entry == 0) == (*turn % 2 == 0);
}
