/*
 * Lets five units of energy be traded for one of a wanted kind, working on copies until the trade
 * is confirmed. open() copies the free counts, the kind buttons set _wanted, the plus and minus
 * controls shift units between _kept and _offered, and each accepted press ends in
 * recomputeNeeded() and draw(). Only _on_Exchange_pressed() hands the result to TurnData.
 * Confirming and cancelling both end by clearing the choice and emitting closed().
 */
#include "ingame/battle/turn/ExchangePanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <numeric>

#include "ingame/battle/turn/EnergyColumns.h"
#include "ingame/battle/turn/EnergyKinds.h"
#include "ingame/battle/turn/PanelParts.h"
#include "ingame/battle/turn/TurnData.h"

namespace {

const QString kWantedStyle = QStringLiteral("QPushButton { color: %1; }");
// Eight-digit colours carry the alpha first.
const QString kWantedColour = QStringLiteral("#ffffff");
const QString kOtherColour = QStringLiteral("#86ffffff");

qint64 sum(const turn_actions::Counts& counts) { return std::accumulate(counts.begin(), counts.end(), qint64(0)); }

}  // namespace

ExchangePanel::ExchangePanel(TurnData& turn, QWidget* parent) : QWidget(parent), _turn(turn) {
  setObjectName(QStringLiteral("ChakraExchange"));
  auto* layout = new QVBoxLayout(this);
  panel_parts::addTitle(*layout, *this, QStringLiteral("EXCHANGE CHAKRA"));
  auto* chakras = new QWidget(this);
  chakras->setObjectName(QStringLiteral("Chakras"));
  auto* row = new QHBoxLayout(chakras);
  row->setContentsMargins(0, 0, 0, 0);
  for (std::size_t kind = 0; kind < _kinds.size(); ++kind) {
    _kinds[kind] = new QPushButton(QString::fromLatin1(energy_kinds::kNames[kind]), chakras);
    _kinds[kind]->setObjectName(QString::fromLatin1(energy_kinds::kNodes[kind]));
    row->addWidget(_kinds[kind]);
    connect(_kinds[kind], &QPushButton::clicked, this, [this, kind] { _on_Exchange_Chakra_pressed(int(kind)); });
  }
  layout->addWidget(chakras);
  _columns = new EnergyColumns(this);
  layout->addWidget(_columns);
  connect(_columns, &EnergyColumns::controllerPressed, this, &ExchangePanel::_on_ExchangeController_pressed);
  const panel_parts::Buttons buttons =
      panel_parts::addButtons(*layout, *this, QStringLiteral("EXCHANGE"), QStringLiteral("Exchange"));
  connect(buttons.main, &QPushButton::clicked, this, &ExchangePanel::_on_Exchange_pressed);
  connect(buttons.cancel, &QPushButton::clicked, this, &ExchangePanel::_on_Exchange_Cancel_pressed);
  for (QPushButton* button : _kinds) button->setStyleSheet(kWantedStyle.arg(kOtherColour));
}

void ExchangePanel::open() {
  _possible = false;
  if (!_turn.exchanged()) {
    // Index 4 holds the total over the four kinds, so 2, 1, 0 and 2 free units make 5 and are just
    // enough.
    _possible = _turn.chakra_pool()[4] >= kGiven;
    _wanted.reset();
    for (std::size_t kind = 0; kind < _kept.size(); ++kind) _kept[kind] = _turn.chakra_pool()[kind];
    _offered = {};
    recomputeNeeded();
  }
  draw();
}

void ExchangePanel::_on_Exchange_Chakra_pressed(int kind) {
  if (!_possible || kind < 0 || kind >= int(_kinds.size())) return;
  // Pressing the wanted kind again drops the wish and moves the offered units back to _kept;
  // picking a different kind keeps the offer as it is.
  if (_wanted == kind) {
    _wanted.reset();
    for (std::size_t k = 0; k < _kept.size(); ++k) _kept[k] += std::exchange(_offered[k], 0);
  } else {
    _wanted = kind;
  }
  for (QPushButton* button : _kinds) button->setStyleSheet(kWantedStyle.arg(kOtherColour));
  if (_wanted) _kinds[*_wanted]->setStyleSheet(kWantedStyle.arg(kWantedColour));
  recomputeNeeded();
  draw();
}

void ExchangePanel::_on_ExchangeController_pressed(int kind, bool plus) {
  if (!_possible || !_wanted || kind < 0 || kind >= int(_kept.size())) return;
  // A unit moves only while some are still needed and the kind has one left, so _kept[kind] +
  // _offered[kind] stays constant and the offer does not pass five.
  if (plus && _needed > 0 && _kept[kind] > 0) {
    --_kept[kind];
    ++_offered[kind];
  } else if (!plus && sum(_offered) > 0 && _offered[kind] > 0) {
    ++_kept[kind];
    --_offered[kind];
  }
  recomputeNeeded();
  draw();
}

void ExchangePanel::_on_Exchange_pressed() {
  if (!_possible) return;
  // A trade that is incomplete or that the turn refuses emits no exchanged(), yet the panel closes
  // all the same.
  if (_needed == 0 && _wanted && sum(_offered) == kGiven && _turn.exchange(_kept, _offered, *_wanted)) emit exchanged();
  _on_Exchange_Cancel_pressed();
}

void ExchangePanel::_on_Exchange_Cancel_pressed() {
  _kept = {};
  _offered = {};
  _wanted.reset();
  _needed = 0;
  draw();
  for (QPushButton* button : _kinds) button->setStyleSheet(kWantedStyle.arg(kOtherColour));
  emit closed();
}

// With a wanted kind and 3 units offered this gives 2; without one it is 0, which is why ready()
// and the confirm step test _wanted as well.
void ExchangePanel::recomputeNeeded() { _needed = _wanted ? kGiven - sum(_offered) : 0; }

void ExchangePanel::draw() {
  _columns->showCounts(_kept, _offered);
  if (_possible) {
    _columns->showNeeded(_needed);
  } else {
    // Reached from within open(), so a directly connected listener has swapped the panels before
    // open() returns.
    emit impossible();
  }
}
