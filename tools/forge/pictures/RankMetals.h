#pragma once
// The metals of the ranks, three ranks to a metal: bronze, silver, gold, then royal
// crimson. Badges and player cards of one rank share them.
#include <QColor>

namespace forge {

struct Metal {
  QColor light, mid, dark;
};

Metal metalOfRank(int rank);
// The rank's own gem colour, climbing from slate through blue and violet to fire.
QColor gemOfRank(int rank);

}  // namespace forge
