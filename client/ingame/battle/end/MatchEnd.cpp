/*
 * Takes a match from its end payload to a visible result panel. The payload's outcome starts a
 * question to the server, replies that name nobody are asked again, and display_menu then updates
 * the user's record and shows one of two stacked panels. _checking holds from the first question
 * until the panel comes up and _shown from then on, so one check runs at a time and one result is
 * shown per object. winIfNamed asks outside this scheme, and its reply is dropped once a check has
 * begun or a result is up.
 */
#include "ingame/battle/end/MatchEnd.h"

#include <QGridLayout>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "data/ranks/Rank.h"
#include "data/ranks/Ranks.h"
#include "data/users/User.h"
#include "ingame/battle/end/ResultPanel.h"
#include "ingame/battle/end/ResultTexts.h"
#include "ingame/main/battle/SearchRequests.h"
#include "singletons/BattleManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"

namespace {

const QString kStatusPath = QStringLiteral("battle/matchmaking/match_status/");

qint64 ownId() {
  const User* user = services().loggedUser().current_user.get();
  return user != nullptr ? user->getID() : 0;
}

// Handed to result_texts::apply as a function, so the texts need no access to the rank service. An
// unknown rank gives an empty name.
QString rankName(int rank) {
  const Rank* record = services().ranks().getRank(wire::Json(rank));
  return record != nullptr ? record->getName() : QString();
}

}  // namespace

MatchEnd::MatchEnd(QWidget& screen, QObject* parent) : QObject(parent) {
  _layer = new QWidget(&screen);
  _layer->setObjectName(QStringLiteral("ResultLayer"));
  // What lies under the panel is dimmed.
  _layer->setAttribute(Qt::WA_StyledBackground);
  _layer->setStyleSheet(QStringLiteral("#ResultLayer { background-color: rgba(0, 0, 0, 140); }"));
  auto* stack = new QGridLayout(_layer);
  _win = new ResultPanel(true, _layer);
  _lose = new ResultPanel(false, _layer);
  // Both panels share one grid cell, so whichever is visible takes the same place on the layer.
  stack->addWidget(_win, 0, 0);
  stack->addWidget(_lose, 0, 0);
  _win->hide();
  _lose->hide();
  _layer->hide();
  connect(_win, &ResultPanel::confirmed, this, &MatchEnd::confirmed);
  connect(_lose, &ResultPanel::confirmed, this, &MatchEnd::confirmed);
}

void MatchEnd::check_win_conditions(const QString& payload) {
  if (_checking || _shown) return;
  const wire::Json parsed = wire::parse(payload.toStdString());
  const Outcome outcome = winner_check::check_win_conditions(parsed, ownId());
  // Set before the question goes out, because onWinnerReply reads it to decide whether the reply
  // may change the result. An outcome of None asks nothing and leaves the next payload free to be
  // checked.
  _payloadNamedWinner = parsed.is_object() && wire::toWhole(parsed.value("winner", wire::Json())).has_value();
  if (outcome == Outcome::Win) win();
  if (outcome == Outcome::Lose) lose();
}

void MatchEnd::win() {
  if (!_checking && !_shown) ask(Outcome::Win, kStatusTries);
}

void MatchEnd::lose() {
  if (!_checking && !_shown) ask(Outcome::Lose, kStatusTries);
}

// The win asks with the match kind as text, the loss with the kind as the state gave it.
wire::Json MatchEnd::statusBody(Outcome expected) const {
  const std::optional<long long> kind = wire::toWhole(_matchKind);
  wire::Json kindSent = _matchKind;
  if (expected == Outcome::Win && kind) kindSent = std::to_string(*kind);
  return {{"match_id", _matchId},
          {"check_winner", true},
          {"match_type", kindSent},
          {"sk", SearchRequests::sessionBody()["sk"]}};
}

// The id and kind are kept as members because retries and display_menu use them after the held
// state may have moved on.
void MatchEnd::takeMatch() {
  BattleManager& battle = services().battleManager();
  battle.is_my_turn();  // fills the match id and kind from the held state
  _matchId = battle.current_match_id();
  _matchKind = battle.current_match_type();
}

void MatchEnd::ask(Outcome expected, int triesLeft) {
  // The first try reads the match. A retry comes with _checking already set and asks about the
  // same match again.
  if (!_checking) takeMatch();
  _checking = true;
  services().requests().server_request(
      SearchRequests::url(kStatusPath), statusBody(expected), this,
      [this, expected, triesLeft](const QString& reply) { onWinnerReply(reply, expected, triesLeft); });
}

// Asked while the match may still run, so no check is held up by it: a reply that does not
// name the player shows nothing and is not asked again.
void MatchEnd::winIfNamed() {
  if (_checking || _shown) return;
  takeMatch();
  services().requests().server_request(SearchRequests::url(kStatusPath), statusBody(Outcome::Win), this,
                                       [this](const QString& reply) {
                                         const winner_check::WinnerReply read = winner_check::read(reply);
                                         // The state is tested again because a check may have
                                         // started while the reply was on its way. The test for 0
                                         // matters too: ownId is 0 without a user, and would
                                         // otherwise equal a reply that names nobody.
                                         if (_checking || _shown || read.winner == 0 || read.winner != ownId()) return;
                                         display_menu(true, read);
                                       });
}

void MatchEnd::onWinnerReply(const QString& reply, Outcome expected, int triesLeft) {
  const winner_check::WinnerReply read = winner_check::read(reply);
  // With kStatusTries at 5, the tries with 5, 4, 3 and 2 left may each schedule another. The last
  // one falls through and shows the expected outcome. _checking stays set during the wait, so a
  // further payload is ignored.
  if (read.winner == 0 && triesLeft > 1) {
    QTimer::singleShot(kStatusRetryMs, this, [this, expected, triesLeft] { ask(expected, triesLeft - 1); });
    return;
  }
  bool won = expected == Outcome::Win;
  // When the outcome came from the teams and not from a named winner, the reply decides: an
  // expected win becomes a loss if it names the opponent.
  if (read.winner != 0 && !_payloadNamedWinner) won = read.winner == ownId();
  // The numbers count only when the reply names the same winner.
  const bool agrees = read.winner != 0 && (read.winner == ownId()) == won;
  display_menu(won, agrees ? read : winner_check::WinnerReply{});
}

void MatchEnd::display_menu(bool won, const winner_check::WinnerReply& reply) {
  _checking = false;
  _shown = true;
  services().battleManager().set_during_match(false);
  wire::Json scratch = wire::Json::object();
  User* user = services().loggedUser().current_user.get();
  // A reference, so apply writes straight into the user's data. Without a usable record the
  // changes go to scratch and are dropped with it.
  wire::Json& record = user != nullptr && user->data.is_object() ? user->data : scratch;
  // A kind that is no whole number becomes -1, which the texts treat as a private match and which
  // leaves the record alone.
  const long long kind = wire::toWhole(_matchKind).value_or(-1);
  const result_texts::Result result =
      result_texts::apply(won, kind, won ? reply.gained : reply.lost, record, &rankName);
  // The text form is written anew so that it matches the data just changed.
  if (user != nullptr) user->_json = QString::fromStdString(wire::compact(user->data));
  (won ? _win : _lose)->fill(result);
  _win->setVisible(won);
  _lose->setVisible(!won);
  _layer->show();
  _layer->raise();
  // Emitted last, so receivers find the panel filled and shown() true.
  emit resultShown(won);
}

void MatchEnd::setOpponentName(const QString& name) {
  _win->setOpponentName(name);
  _lose->setOpponentName(name);
}

void MatchEnd::setBanner(const QPixmap& banner) {
  _win->setBanner(banner);
  _lose->setBanner(banner);
}
