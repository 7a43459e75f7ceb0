/*
 * Checks how numbered pictures are placed in an atlas. Items count from 1, left to right and then
 * down, and that one rule gives a cell's origin, the atlas size and the place where an assembled
 * picture lands.
 */
#include "pictures/AtlasGrid.h"

#include <gtest/gtest.h>

#include <QColor>
#include <string>

namespace {

using forge::AtlasGrid;

// Item n sits at index n - 1. Rank 11 has index 10, which in rows of six is column 4, row 1, so
// with cells of 196 its origin is (784, 196).
TEST(AtlasGrid, CellOfItemByRowAndColumn) {
  struct Case {
    std::string atlas;
    AtlasGrid grid;
    int n;
    QPoint origin;
  };
  const Case cases[] = {
      {"face 1", forge::faceGrid, 1, {0, 0}},
      {"face 12 ends the first row", forge::faceGrid, 12, {990, 0}},
      {"face 13 starts the second", forge::faceGrid, 13, {0, 90}},
      {"render 14", forge::renderGrid, 14, {105, 140}},
      {"render background 10 wraps at nine", forge::renderBackgroundGrid, 10, {0, 90}},
      {"skill 25", forge::skillGrid, 25, {0, 150}},
      {"effect 13", forge::effectGrid, 13, {0, 26}},
      {"rank 7 wraps at six", forge::rankGrid, 7, {0, 196}},
      {"rank 11", forge::rankGrid, 11, {784, 196}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.grid.cellOrigin(c.n), c.origin) << c.atlas;
}

// Rows round up: 16 faces at twelve a row need two rows of 90, hence 180. No items at all still
// give one row, never an empty picture.
TEST(AtlasGrid, SizeHoldsWholeRowsUpToTheHighestItem) {
  EXPECT_EQ(forge::faceGrid.atlasSize(16), QSize(1080, 180));
  EXPECT_EQ(forge::faceGrid.atlasSize(12), QSize(1080, 90));
  EXPECT_EQ(forge::faceGrid.atlasSize(0), QSize(1080, 90));
  EXPECT_EQ(forge::rankGrid.atlasSize(11), QSize(1176, 392));
}

QImage filled(QSize size, QRgb colour) {
  QImage cell(size, QImage::Format_ARGB32_Premultiplied);
  cell.fill(colour);
  return cell;
}

TEST(AtlasGrid, CellsLandByTheirNumberNotTheirOrder) {
  const AtlasGrid grid{3, QSize(4, 2)};
  // Given out of order, with a gap at 2 and a number that names no cell.
  const QImage atlas = forge::assembleAtlas(grid, {{5, filled(grid.cell, 0xffff0000)},
                                                   {1, filled(grid.cell, 0xff00ff00)},
                                                   {0, filled(grid.cell, 0xff0000ff)}});
  // The highest item, 5, needs two rows of three, so 12 by 4 pixels.
  EXPECT_EQ(atlas.size(), QSize(12, 4));
  EXPECT_EQ(atlas.pixel(0, 0), 0xff00ff00u);
  EXPECT_EQ(atlas.pixel(3, 1), 0xff00ff00u);
  EXPECT_EQ(atlas.pixel(4, 0), 0x00000000u);  // item 2 is empty
  EXPECT_EQ(atlas.pixel(4, 2), 0xffff0000u);  // item 5: column 1, row 1
  EXPECT_EQ(atlas.pixel(7, 3), 0xffff0000u);
  // Cell 6 lies past the highest item but inside its row, so it exists and stays clear.
  EXPECT_EQ(atlas.pixel(8, 2), 0x00000000u);
}

}  // namespace
