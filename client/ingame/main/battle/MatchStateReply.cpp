/*
 * Accepts a reply in steps, each guarding the next: it must parse, the members must have their
 * forms, and exactly two players must pass isPlayerState before the state is returned whole.
 */
#include "ingame/main/battle/MatchStateReply.h"

#include "data/MemberForms.h"

namespace {

bool isNumberOrAbsent(const wire::Json& object, const char* key, bool required) {
  const auto it = object.find(key);
  if (it == object.end()) return !required;
  // A member that is present but null is refused, even when it may be absent.
  return it->is_number();
}

bool isPlayerState(const wire::Json& player) {
  return hasForms(player, {{"id_user", Form::Whole, true}, {"team", Form::Array, true},
                           {"chakra_pool", Form::Array, true}});
}

bool isMatchState(const wire::Json& state) {
  if (!hasForms(state, {{"users_state", Form::Array, true},
                        {"turn", Form::Whole, true},
                        {"id_match", Form::Whole, true},
                        {"match_type", Form::Whole, true},
                        {"chat", Form::TextOrNull}})) {
    return false;
  }
  if (!isNumberOrAbsent(state, "turnStartTime", true) || !isNumberOrAbsent(state, "matchServerTime", false)) {
    return false;
  }
  // Reading by key relies on hasForms having required the array above; a const object cannot add
  // an entry for a missing key.
  const wire::Json& players = state["users_state"];
  return players.size() == 2 && isPlayerState(players[0]) && isPlayerState(players[1]);
}

}  // namespace

std::optional<wire::Json> MatchStateReply::parse(const QString& reply) {
  if (reply.isEmpty()) return std::nullopt;
  wire::Json state = wire::Json::parse(reply.toStdString(), nullptr, false);
  if (state.is_discarded() || !isMatchState(state)) return std::nullopt;
  return state;
}
