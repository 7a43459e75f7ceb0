/*
 * Settles the turn's open debt on copies of the pool. open() loads the debt and the free counts,
 * the plus and minus controls move units between _kept and _paid, and confirming writes both to
 * TurnData before confirmed() goes out. Confirm and Cancel both finish through reset() and
 * closed().
 */
#include "ingame/battle/turn/RoundOverPanel.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ingame/battle/turn/EnergyColumns.h"
#include "ingame/battle/turn/PanelParts.h"
#include "ingame/battle/turn/SkillOrderBar.h"
#include "ingame/battle/turn/TurnData.h"

RoundOverPanel::RoundOverPanel(TurnData& turn, QWidget* parent) : QWidget(parent), _turn(turn) {
  setObjectName(QStringLiteral("RoundOver"));
  auto* layout = new QVBoxLayout(this);
  panel_parts::addTitle(*layout, *this, QStringLiteral("END OF THE TURN"));
  _columns = new EnergyColumns(this);
  layout->addWidget(_columns);
  connect(_columns, &EnergyColumns::controllerPressed, this, &RoundOverPanel::_on_RoundOver_pressed);
  panel_parts::addTitle(*layout, *this, QStringLiteral("ORDER OF THE SKILLS"), QStringLiteral("OrderTitle"));
  _orderBar = new SkillOrderBar(turn, this);
  layout->addWidget(_orderBar);
  const panel_parts::Buttons buttons =
      panel_parts::addButtons(*layout, *this, QStringLiteral("CONFIRM"), QStringLiteral("Confirm"));
  connect(buttons.main, &QPushButton::clicked, this, &RoundOverPanel::_on_RoundOver_Confirm_pressed);
  connect(buttons.cancel, &QPushButton::clicked, this, &RoundOverPanel::_on_RoundOver_Cancel_pressed);
}

void RoundOverPanel::open() {
  _debt = _turn.debt_pool()[4];
  _orderBar->renderSkillOrderBar();
  for (std::size_t kind = 0; kind < _kept.size(); ++kind) _kept[kind] = _turn.chakra_pool()[kind];
  _paid = {};
  draw();
}

void RoundOverPanel::_on_RoundOver_pressed(int kind, bool plus) {
  if (kind < 0 || kind >= int(_kept.size())) return;
  // Each unit paid lowers _debt by one, so paid units and debt together stay what open() loaded:
  // of a debt of 3, paying 2 leaves 1.
  if (plus && _debt > 0 && _kept[kind] > 0) {
    ++_paid[kind];
    --_kept[kind];
    --_debt;
  } else if (!plus && _paid[kind] > 0) {
    --_paid[kind];
    ++_kept[kind];
    ++_debt;
  }
  draw();
}

void RoundOverPanel::_on_RoundOver_Confirm_pressed() {
  // With debt left the press has no effect and the panel stays open.
  if (_debt > 0) return;
  // pay() must come before confirmed(), whose listeners are to send the turn, and before the reset
  // below clears both counts.
  _turn.pay(_kept, _paid);
  emit confirmed();
  _on_RoundOver_Cancel_pressed();
}

void RoundOverPanel::_on_RoundOver_Cancel_pressed() {
  reset();
  emit closed();
}

void RoundOverPanel::reset() {
  _debt = 0;
  _kept = {};
  _paid = {};
}

void RoundOverPanel::draw() {
  _columns->showCounts(_kept, _paid);
  _columns->showNeeded(_debt);
}
