/*
 * Builds five boxes in pool order and rewrites their amounts from a pool, reading it through a
 * helper that tolerates short or malformed pools.
 */
#include "ingame/battle/EnergyCounters.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

#include "ingame/battle/turn/EnergyKinds.h"

namespace {

// The boxes in pool order; the last shows the total.
constexpr std::array<const char*, 5> kBoxes{"Taijutsu", "Bloodline", "Ninjutsu", "Genjutsu", "Random"};
constexpr std::size_t kKinds = 4;

// An index past the end gives 0 too, so a pool of two entries shows x0 for the other kinds.
double entry(const wire::Json& pool, std::size_t k) {
  return pool.is_array() && k < pool.size() && pool[k].is_number() ? pool[k].get<double>() : 0.0;
}

// Whole values go through an integer, so 3.0 shows as "x3" and a million is not written with an
// exponent; 2.5 shows as "x2.5".
QString count(double value) {
  return QStringLiteral("x") + (value == std::trunc(value) ? QString::number(qint64(value)) : QString::number(value));
}

}  // namespace

EnergyCounters::EnergyCounters(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Chakra"));
  setStyleSheet(QStringLiteral("#Chakra QLabel { font-weight: bold; }"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  for (std::size_t k = 0; k < kBoxes.size(); ++k) {
    auto* box = new QWidget(this);
    box->setObjectName(QString::fromLatin1(kBoxes[k]));
    auto* inner = new QHBoxLayout(box);
    inner->setContentsMargins(4, 0, 4, 0);
    auto* kind = new QLabel(QString::fromLatin1(k < kKinds ? energy_kinds::kNames[k] : "RANDOM"), box);
    kind->setObjectName(QStringLiteral("kind"));
    _amounts[k] = new QLabel(QStringLiteral("x0"), box);
    _amounts[k]->setObjectName(QStringLiteral("amount"));
    // Each name beside its amount, in the middle of its box.
    inner->addStretch();
    inner->addWidget(kind);
    inner->addWidget(_amounts[k]);
    inner->addStretch();
    row->addWidget(box);
  }
}

void EnergyCounters::update_chakra_pool(const wire::Json& pool) {
  double total = 0;
  for (std::size_t k = 0; k < kKinds; ++k) {
    _amounts[k]->setText(count(entry(pool, k)));
    // Fractions are dropped per kind before adding: 1.5 and 1.5 add up to 2, not 3.
    total += std::trunc(entry(pool, k));
  }
  // A fifth entry replaces the sum even when it is no number; the total is then 0.
  if (pool.is_array() && pool.size() > kKinds) total = entry(pool, kKinds);
  _amounts[kKinds]->setText(count(total));
}
