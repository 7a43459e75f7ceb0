/*
 * Lays numbered cells out on one atlas, sized by the highest number present, so unused numbers
 * keep blank cells.
 */
#include "pictures/AtlasGrid.h"

#include <QPainter>
#include <algorithm>

#include "pictures/PictureFile.h"

namespace forge {

QPoint AtlasGrid::cellOrigin(int n) const {
  return QPoint((n - 1) % perRow * cell.width(), (n - 1) / perRow * cell.height());
}

QSize AtlasGrid::atlasSize(int highest) const {
  // Rounds up: with 12 per row, item 13 gives 24 / 12 = 2 rows.
  const int rows = std::max(1, (highest + perRow - 1) / perRow);
  return QSize(perRow * cell.width(), rows * cell.height());
}

QImage assembleAtlas(const AtlasGrid& grid, const std::vector<std::pair<int, QImage>>& cells) {
  int highest = 0;
  for (const auto& [n, cell] : cells) highest = std::max(highest, n);
  QImage atlas = blankPicture(grid.atlasSize(highest));
  QPainter painter(&atlas);
  // Source mode replaces pixels, alpha included, so the later of two cells with one number wins.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const auto& [n, cell] : cells) {
    if (n >= 1) painter.drawImage(QRect(grid.cellOrigin(n), grid.cell), cell);
  }
  return atlas;
}

}  // namespace forge
