#pragma once
// The end of a match: the winner check on an end payload, the question to the server for the
// winner and the experience, the win or the lose panel, the result written into the player's
// own copy of the record (the lobby fetches the record again), and the confirmation.
// The winner is the payload's "winner" when it names one; a winner reply that names nobody
// (a failed or refused request, a match the server has not closed yet) is asked again a few
// times, then the result is shown without its experience lines. A failed request never turns
// a win into a loss.
#include <QObject>
#include <QString>

#include "ingame/battle/end/WinnerCheck.h"
#include "wire/Json.h"

class QPixmap;
class QWidget;
class ResultPanel;

class MatchEnd : public QObject {
  Q_OBJECT
 public:
  static constexpr int kStatusTries = 5;
  static constexpr int kStatusRetryMs = 1000;

  // The layer of the result panels is made over screen, hidden.
  explicit MatchEnd(QWidget& screen, QObject* parent = nullptr);

  // The layer to stack over the screen's content.
  QWidget& layer() const { return *_layer; }

  // The end payload (the text after "$$$"); ignored while a check runs or a result is shown.
  void check_win_conditions(const QString& payload);
  // Ask the server for the winner, expecting the player or the opponent.
  void win();
  void lose();
  // The chat's question for the winner: the win panel when the server names the player, else nothing.
  void winIfNamed();
  bool shown() const { return _shown; }

  void setOpponentName(const QString& name);
  void setBanner(const QPixmap& banner);

 signals:
  // A result panel has come up; the match is over for this screen.
  void resultShown(bool won);
  // The player confirmed the result panel.
  void confirmed();

 private:
  using Outcome = winner_check::Outcome;
  // The match id and kind of the held state, for the questions that follow.
  void takeMatch();
  wire::Json statusBody(Outcome expected) const;
  void ask(Outcome expected, int triesLeft);
  void onWinnerReply(const QString& reply, Outcome expected, int triesLeft);
  void display_menu(bool won, const winner_check::WinnerReply& reply);

  QWidget* _layer;
  ResultPanel* _win;
  ResultPanel* _lose;
  // The payload named the winner: no reply of the server overrules it.
  bool _payloadNamedWinner = false;
  bool _checking = false;
  bool _shown = false;
  // The match as it was when the check began.
  wire::Json _matchId;
  wire::Json _matchKind;
};
