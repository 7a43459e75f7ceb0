#include "ingame/battle/LoadingGate.h"

namespace {

// The enemy team is built with the enemy profile and is not waited for on its own.
constexpr unsigned kAll = 0b1111;

}  // namespace

void LoadingGate::reached(Step step) {
  _steps |= bit(step);
  if (_passed || _steps != kAll) return;
  _passed = true;
  emit passed();
}
