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

  // From the battle screen's start until the win or lose panel first shows; the queries
  // below answer only while it is set.
  bool during_match() const { return _duringMatch; }
  void set_during_match(bool during) { _duringMatch = during; }
  // The state the server last sent: an object, or null outside a match (anything else is
  // held as null).
  const wire::Json& matchState() const { return _matchState; }
  void set_matchState(const wire::Json& state);
  // The end of a match: the state, its id and kind go, and the flags fall.
  void end_match();

  const wire::Json& current_match_id() const { return _currentMatchId; }      // null until is_my_turn fills it
  const wire::Json& current_match_type() const { return _currentMatchType; }  // likewise from "match_type"
  bool user_is_first() const { return _userIsFirst; }                          // set by get_user and is_my_turn
  // Set while the player's own turn is being sent; is_my_turn answers false meanwhile.
  bool turn_passed_request() const { return _turnPassedRequest; }
  void set_turn_passed_request(bool sending) { _turnPassedRequest = sending; }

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
  bool _duringMatch = false;
  wire::Json _matchState;
  wire::Json _currentMatchId;
  wire::Json _currentMatchType;
  bool _userIsFirst = false;
  bool _turnPassedRequest = false;
};
