#pragma once
// The grids of the picture atlases: item n (from 1) sits at column (n - 1) mod perRow,
// row (n - 1) / perRow. The client cuts the atlases on exactly these grids.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <utility>
#include <vector>

namespace forge {

struct AtlasGrid {
  int perRow;
  QSize cell;

  QPoint cellOrigin(int n) const;
  // Whole rows, enough for items 1 to highest; one empty row when there are none.
  QSize atlasSize(int highest) const;
};

inline constexpr AtlasGrid faceGrid{12, QSize(90, 90)};
inline constexpr AtlasGrid renderGrid{12, QSize(105, 140)};
inline constexpr AtlasGrid renderBackgroundGrid{9, QSize(90, 90)};
inline constexpr AtlasGrid skillGrid{12, QSize(75, 75)};
inline constexpr AtlasGrid effectGrid{12, QSize(26, 26)};
inline constexpr AtlasGrid rankGrid{6, QSize(196, 196)};

// One atlas from its cells, each given with its item number; numbers below 1 are skipped.
QImage assembleAtlas(const AtlasGrid& grid, const std::vector<std::pair<int, QImage>>& cells);

}  // namespace forge
