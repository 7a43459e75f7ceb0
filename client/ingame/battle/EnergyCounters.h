#pragma once
// The energy counters under the turn clock: one "x" count per energy kind (HAKUDA, KIDOU,
// REIRYOKU, ZANPAKUTOU) and the total, each an "amount" label in a box named for it.
#include <QWidget>

#include <array>

#include "wire/Json.h"

class QLabel;

class EnergyCounters : public QWidget {
  Q_OBJECT
 public:
  explicit EnergyCounters(QWidget* parent = nullptr);

  // Shows a pool: four counts, with the total as a fifth entry or, without one, their sum.
  // Entries that are no numbers count as 0.
  void update_chakra_pool(const wire::Json& pool);

 private:
  std::array<QLabel*, 5> _amounts{};
};
