#pragma once
// The exchange panel: five units of energy of the player's choice for one unit of a wanted
// kind, once a turn and only with five units free. The player picks the wanted kind, moves
// units from kept to offered with the plus and minus controls and confirms.
#include <QWidget>

#include <array>
#include <optional>

#include "ingame/battle/turn/TurnActions.h"

class EnergyColumns;
class QPushButton;
class TurnData;

class ExchangePanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr qint64 kGiven = 5;

  ExchangePanel(TurnData& turn, QWidget* parent = nullptr);

  // Takes the free counts of the turn; the exchange is possible only when none was made this
  // turn and five units are free in all.
  void open();
  bool exchange_possible() const { return _possible; }
  // A kind is wanted and all five units are offered.
  bool ready() const { return _possible && _wanted && _needed == 0; }

  void _on_Exchange_Chakra_pressed(int kind);
  void _on_ExchangeController_pressed(int kind, bool plus);
  void _on_Exchange_pressed();
  void _on_Exchange_Cancel_pressed();

 signals:
  // The turn's pool changed by an exchange.
  void exchanged();
  // The panel closed, by Exchange or Cancel.
  void closed();
  // Opened while no exchange is possible.
  void impossible();

 private:
  void recomputeNeeded();
  void draw();

  TurnData& _turn;
  EnergyColumns* _columns;
  std::array<QPushButton*, 4> _kinds{};
  turn_actions::Counts _kept{};
  turn_actions::Counts _offered{};
  std::optional<int> _wanted;
  qint64 _needed = 0;
  bool _possible = false;
};
