/*
 * Takes bits off from 32 down to 1: 41 gives slots 5, 3, 0; 0 gives an empty list; 64 leaves 1
 * over and gives no value.
 */
#include "ingame/battle/panels/TargetMask.h"

namespace target_mask {

std::optional<QList<int>> decode(qint64 mask) {
  QList<int> targets;
  for (int slot = 5; slot >= 0; --slot) {
    const qint64 value = qint64(1) << slot;
    if (mask - value >= 0) {
      targets.append(slot);
      mask -= value;
    }
  }
  if (mask != 0) return std::nullopt;
  return targets;
}

}  // namespace target_mask
