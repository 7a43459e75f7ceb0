#pragma once
// The match-state poll: one request at a time, the next one second after the last reply was
// handled. A reply whose times say the turn has stalled nudges the server. A reply of a new turn replaces the held state; a reply of the same turn keeps the
// chat and the clock in step; the end marker ends the poll. A reply that is no playable state
// leaves the held state as it was.
#include <QObject>
#include <QString>

#include "wire/Json.h"

class QTimer;
class TurnClock;

class TurnManager : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPollMs = 1000;
  // The drift in seconds between the clock and the server's times that sets the clock again.
  static constexpr int kResyncSeconds = 5;
  // A turn older than this by the server's times gets a nudge with every poll reply.
  static constexpr int kStallSeconds = 90;

  explicit TurnManager(TurnClock& clock, QObject* parent = nullptr);

  // Starts the poll.
  void ready();
  QTimer& pollTimer() const { return *_timer; }

 signals:
  // The held state was replaced by the state of a new turn.
  void newTurn();
  // A reply of the same turn: the chat refreshes from the held state.
  void chatChanged();
  // The server ended the match: the end payload after "$$$". The poll has stopped.
  void matchEnded(const QString& payload);

 private:
  void _on_Timer_timeout();
  void _turn_request_update(const QString& reply);
  void nudgeWhenStalled(const QString& reply);
  // A reply of the same turn: the held chat takes the reply's.
  void takeChat(const wire::Json& reply);
  // The clock is set again from the server's times when it drifted from them.
  void resync(const wire::Json& reply);

  TurnClock& _clock;
  QTimer* _timer;
};
