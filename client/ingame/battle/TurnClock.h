#pragma once
// The 60-second clock of a turn: a bar of the seconds left, following a one-shot timer on the
// frame clock, red while the player acts and teal while the opponent does.
#include <QObject>
#include <QString>

class FrameClock;
class QProgressBar;
class QTimer;

class TurnClock : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTurnSeconds = 60;

  TurnClock(QProgressBar& bar, FrameClock& clock, QObject* parent = nullptr);

  // Sets the clock from the seconds already gone in the turn; with none left it expires at once.
  void ready(double elapsed);
  // "user": the own turn's colours; anything else the opponent's. The bar is full again.
  void toggleTimerTurn(const QString& who);
  // The bar stops following its timer and keeps its value.
  void _stop();

  // The seconds left as the bar shows them, and the seconds gone by that value, rounded.
  double value() const { return _value; }
  int elapsedShown() const;
  QTimer& timer() const { return *_timer; }

 signals:
  void expired();

 private:
  void setValue(double value);
  void follow(bool on);
  void onFrame();

  QProgressBar& _bar;
  FrameClock& _clock;
  QTimer* _timer;
  double _value = kTurnSeconds;
  bool _following = false;
};
