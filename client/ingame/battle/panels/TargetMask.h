#pragma once
// A skill's target bit mask, read from the viewing player's side: 1, 2, 4 the own panels 1-3
// (panel slots 0-2), 8, 16, 32 the enemy panels 1-3 (panel slots 3-5).
#include <QList>
#include <QtGlobal>

#include <optional>

namespace target_mask {

// The panel slots a mask names, enemy panel 3 first and own panel 1 last; nothing for a mask
// below 0 or of 64 and above.
std::optional<QList<int>> decode(qint64 mask);

}  // namespace target_mask
