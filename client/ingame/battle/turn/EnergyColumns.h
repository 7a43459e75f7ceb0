#pragma once
// The energy rows of the exchange and round-over panels: per energy kind (HAKUDA, KIDOU,
// REIRYOKU, ZANPAKUTOU) the count kept on the left, a minus and a plus control, and the
// count offered or paid on the right; below them the "Choose" line of units still to give.
#include <QWidget>

#include <array>

#include "ingame/battle/turn/TurnActions.h"

class QLabel;

class EnergyColumns : public QWidget {
  Q_OBJECT
 public:
  explicit EnergyColumns(QWidget* parent = nullptr);

  void showCounts(const turn_actions::Counts& kept, const turn_actions::Counts& given);
  // The line of units still to give: red while some are, green at 0.
  void showNeeded(qint64 needed);

  // Each label keeps its markup text in the property "markup".
  QLabel& choose() const { return *_choose; }

 signals:
  void controllerPressed(int kind, bool plus);

 private:
  std::array<QLabel*, 4> _left{};
  std::array<QLabel*, 4> _right{};
  QLabel* _choose;
};
