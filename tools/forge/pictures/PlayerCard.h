#pragma once
// The profile's player card: its background and its hero, one cell per rank id r at
// column (r - 1) mod 3, row (r - 1) / 3, for the eleven ranks.
#include <QImage>

namespace forge {

// Backgrounds in 374 x 150 cells with corners at (374 c, 150 w).
QImage playerCardBackgrounds();
// Heroes in 207 x 150 cells with corners at (208 c + 1, 150 w), transparent round the hero.
QImage playerCardRenders();

}  // namespace forge
