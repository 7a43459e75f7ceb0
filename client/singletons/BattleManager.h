#pragma once
// The current match: the state the server last sent, a few flags, and which side of the
// state is the player's.
#include <QObject>

#include "wire/Json.h"

class LoggedUser;

class BattleManager : public QObject {
  Q_OBJECT
 public:
  explicit BattleManager(const LoggedUser& session, QObject* parent = nullptr);

  bool during_match = false;
  wire::Json matchState;          // null outside a match
  wire::Json current_match_id;    // null until is_my_turn fills it from "id_match"
  wire::Json current_match_type;  // null until is_my_turn fills it from "match_type"
  bool user_is_first = false;
  bool turn_passed_request = false;

  // The player's entry of "users_state" (setting user_is_first), null outside a match or
  // when the player is in neither entry.
  wire::Json get_user();
  // The other entry, null likewise.
  wire::Json get_enemy();
  // The player is entry 0 on an even "turn" or entry 1 on an odd one, and no turn is being sent.
  bool is_my_turn();

 private:
  // 0 or 1: the player's entry; -1 when there is none.
  int playerEntry() const;
  const wire::Json& usersState() const;

  const LoggedUser& _session;
};
