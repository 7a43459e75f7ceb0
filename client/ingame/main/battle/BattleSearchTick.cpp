/*
 * Polls in a chain, not at a fixed beat: the single-shot timer fires, an update request goes out,
 * and its reply decides whether to wait another 5 s, ask for the match state or end the search on
 * the page. The page's entered signal starts the chain and the page's current queue keeps it
 * alive. Once a match state parses, _handedOver closes every path, so later replies change
 * nothing.
 */
#include "ingame/main/battle/BattleSearchTick.h"

#include <QTimer>

#include "ingame/main/LobbyControls.h"
#include "ingame/main/battle/BattlePage.h"
#include "ingame/main/battle/MatchKinds.h"
#include "ingame/main/battle/MatchStateReply.h"
#include "ingame/main/battle/SearchRequests.h"
#include "singletons/BattleManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/Requests.h"

namespace {

constexpr int kPollMs = 5000;

}  // namespace

BattleSearchTick::BattleSearchTick(LobbyControls& controls, BattlePage& page, QObject* parent)
    : QObject(parent), _controls(controls), _page(page) {
  setObjectName(QStringLiteral("BattleSearchTick"));
  _timer = new QTimer(this);
  _timer->setObjectName(QStringLiteral("Timer"));
  _timer->setSingleShot(true);
  connect(_timer, &QTimer::timeout, this, &BattleSearchTick::_on_Timer_timeout);
  connect(&_page, &BattlePage::entered, this, &BattleSearchTick::startPolling);

  services().requests().server_request(SearchRequests::url(SearchRequests::kIsSearchingPath),
                                       SearchRequests::sessionBody(), this,
                                       &BattleSearchTick::_request_searching_response);
  askMatchState();
}

void BattleSearchTick::startPolling() {
  // Starting a running timer restarts its 5 s, so at most one timeout is pending.
  if (!_handedOver) _timer->start(kPollMs);
}

void BattleSearchTick::askMatchState() {
  services().requests().server_request(SearchRequests::url(SearchRequests::kMatchStatePath),
                                       SearchRequests::sessionBody(), this,
                                       &BattleSearchTick::_on_match_state_updated);
}

void BattleSearchTick::_request_searching_response(const QString& reply) {
  if (_handedOver) return;
  _page.resume(MatchKinds::searchingKind(reply));
}

// Only a state with every member the battle reads opens it; anything else is no match yet.
void BattleSearchTick::_on_match_state_updated(const QString& reply) {
  if (_handedOver) return;
  const std::optional<wire::Json> state = MatchStateReply::parse(reply);
  if (!state) {
    // At lobby entry this arms the timer even with no search running; if the page is idle by then,
    // the timeout finds no kind and the chain ends.
    startPolling();
    return;
  }
  // Set before the battle opens, so that a call made from there already finds the polling closed.
  _handedOver = true;
  _timer->stop();
  services().battleManager().set_matchState(*state);
  _controls.openBattleScreen();
}

void BattleSearchTick::_on_Timer_timeout() {
  const std::optional<int> kind = _page.current_queue();
  if (_handedOver || !kind || !MatchKinds::isKind(*kind)) return;
  services().requests().server_request(SearchRequests::url(MatchKinds::path(*kind, QStringLiteral("update"))),
                                       SearchRequests::updateBody(*kind), this,
                                       &BattleSearchTick::_on_search_update_response);
}

void BattleSearchTick::_on_search_update_response(const QString& reply) {
  if (_handedOver) return;
  if (reply == QLatin1String("SEARCHING")) {
    startPolling();
  } else if (reply == QLatin1String("CREATING MATCH") || reply == QLatin1String("IN BATTLE")) {
    askMatchState();
  } else {
    // Any other reply, an empty one included, ends the search on the page.
    _page.end_search();
  }
}
