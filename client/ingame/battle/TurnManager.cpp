/*
 * Drives the match by a loop of timer, request and reply: the timeout posts the poll, and the
 * reply handler sorts the answer into end, new turn or same turn and then arms the timer again.
 * The held state lives in the shared BattleManager; it is updated before the signals go out, so
 * their slots can read it from there. The clock belongs to the caller and is only corrected here.
 */
#include "ingame/battle/TurnManager.h"

#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "ingame/battle/BattleStateCheck.h"
#include "ingame/battle/EndReply.h"
#include "ingame/battle/StateDigest.h"
#include "ingame/battle/TurnClock.h"
#include "ingame/main/battle/MatchStateReply.h"
#include "ingame/main/battle/SearchRequests.h"
#include "singletons/BattleManager.h"
#include "data/users/User.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"

namespace {

// A whole 12 becomes the text "12"; a value that is not whole becomes null.
wire::Json wholeText(const wire::Json& value) {
  const std::optional<long long> whole = wire::toWhole(value);
  return whole ? wire::Json(std::to_string(*whole)) : wire::Json(nullptr);
}

wire::Json pollBody() {
  BattleManager& battle = services().battleManager();
  const wire::Json session = SearchRequests::sessionBody();
  // Without a match id the session fields go out alone, with no digest of a held state.
  if (battle.current_match_id().is_null()) return session;
  return wire::Json{{"userID", session["userID"]},
                    {"match_id", wholeText(battle.current_match_id())},
                    {"match_type", wholeText(battle.current_match_type())},
                    {"h", stateDigest(battle.matchState()).toStdString()},
                    {"sk", session["sk"]}};
}

const QString kActPath = QStringLiteral("battle/classes/act/");

}  // namespace

TurnManager::TurnManager(TurnClock& clock, QObject* parent)
    : QObject(parent), _clock(clock), _timer(new QTimer(this)) {
  setObjectName(QStringLiteral("TurnManager"));
  _timer->setObjectName(QStringLiteral("PollTimer"));
  _timer->setSingleShot(true);
  connect(_timer, &QTimer::timeout, this, &TurnManager::_on_Timer_timeout);
}

void TurnManager::ready() { _timer->start(kPollMs); }

void TurnManager::_on_Timer_timeout() {
  services().requests().server_request(SearchRequests::url(SearchRequests::kMatchStatePath), pollBody(), this,
                                       &TurnManager::_turn_request_update);
}

void TurnManager::_turn_request_update(const QString& reply) {
  BattleManager& battle = services().battleManager();
  // Comes before the comparison below, so a reply equal to the held state can still lead to a
  // nudge.
  nudgeWhenStalled(reply);
  // Text is compared with text, which spares parsing a reply that brings nothing new. An empty
  // reply also falls through to the restart of the timer.
  if (!reply.isEmpty() && reply.toStdString() != wire::compact(battle.matchState())) {
    if (const std::optional<QString> payload = end_reply::payload(reply)) {
      emit matchEnded(*payload);
      // Leaving without starting the timer is what ends the poll.
      return;
    }
    const std::optional<wire::Json> state = MatchStateReply::parse(reply);
    // The order matters: idsKnown indexes members that only membersPlayable has shown to exist.
    if (state && battle_state::membersPlayable(*state) && battle_state::idsKnown(*state)) {
      // Two turns that are both not whole compare as equal and are handled as the same turn.
      if (wire::toWhole((*state)["turn"]) != wire::toWhole(battle.matchState().value("turn", wire::Json()))) {
        battle.set_matchState(*state);
        emit newTurn();
      } else {
        takeChat(*state);
      }
      // Runs after newTurn(), so it measures the drift against the clock as the slots have left
      // it.
      resync(*state);
    }
  }
  _timer->start(kPollMs);
}

// The nudge's reply is of no use: the next poll shows what it changed.
void TurnManager::nudgeWhenStalled(const QString& reply) {
  if (reply.isEmpty()) return;
  const wire::Json state = wire::parse(reply.toStdString());
  if (!state.is_object() || !state.contains("turnStartTime")) return;
  const std::optional<long long> server = wire::toWhole(state.value("matchServerTime", wire::Json()));
  const std::optional<long long> start = wire::toWhole(state["turnStartTime"]);
  const User* player = services().loggedUser().current_user.get();
  // A gap of exactly 90 seconds is still fine, 91 is not. The gap is absolute, so a start that
  // lies after the server's time counts as well.
  if (!server || !start || std::llabs(*server - *start) <= kStallSeconds || player == nullptr) return;
  BattleManager& battle = services().battleManager();
  const wire::Json session = SearchRequests::sessionBody();
  const wire::Json body{{"actUserID", player->getID()},
                        {"match_id", wholeText(battle.current_match_id())},
                        {"match_type", wire::toWhole(battle.current_match_type()).value_or(0)},
                        {"sk", session["sk"]}};
  services().requests().server_request(SearchRequests::url(kActPath), body, this, [](const QString&) {});
}

void TurnManager::takeChat(const wire::Json& reply) {
  BattleManager& battle = services().battleManager();
  wire::Json held = battle.matchState();
  // Only the chat is taken over; other differences within a turn stay out of the held state, and a
  // held state without a chat does not gain one.
  if (held.contains("chat") && reply.contains("chat") && held["chat"] != reply["chat"]) {
    held["chat"] = reply["chat"];
    battle.set_matchState(held);
  }
  // Sent even when the chat is unchanged, which gives lines held back by the mute another chance
  // to show.
  emit chatChanged();
}

void TurnManager::resync(const wire::Json& reply) {
  const std::optional<long long> server = wire::toWhole(reply.value("matchServerTime", wire::Json()));
  const std::optional<long long> start = wire::toWhole(reply.value("turnStartTime", wire::Json()));
  if (!server || !start) return;
  const long long elapsed = *server - *start;
  // Server time 130 and start 100 make 30 seconds gone: a clock showing 24 is set again, one
  // showing 25 is left to run.
  if (std::llabs(elapsed - _clock.elapsedShown()) > kResyncSeconds) _clock.ready(double(elapsed));
}
