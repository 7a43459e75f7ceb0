#pragma once
// The round-over panel, opened by "Press When Ready": the player pays the booked random costs
// with energy of any kind, orders the turn's uses in the order bar and confirms to end the
// turn. Cancel keeps the turn running with every choice in place.
#include <QWidget>

#include "ingame/battle/turn/TurnActions.h"

class EnergyColumns;
class SkillOrderBar;
class TurnData;

class RoundOverPanel : public QWidget {
  Q_OBJECT
 public:
  RoundOverPanel(TurnData& turn, QWidget* parent = nullptr);

  void open();
  void _on_RoundOver_pressed(int kind, bool plus);
  void _on_RoundOver_Confirm_pressed();
  void _on_RoundOver_Cancel_pressed();
  // Back to nothing kept, paid or owed.
  void reset();

  SkillOrderBar& orderBar() const { return *_orderBar; }

 signals:
  // Everything is paid: the payment is in the turn, which is to be sent now.
  void confirmed();
  void closed();

 private:
  void draw();

  TurnData& _turn;
  EnergyColumns* _columns;
  SkillOrderBar* _orderBar;
  turn_actions::Counts _kept{};
  turn_actions::Counts _paid{};
  qint64 _debt = 0;
};
