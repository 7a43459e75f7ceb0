// Where an item's cell lies in a picture atlas.
#include <gtest/gtest.h>

#include "data/AtlasCell.h"

// Checks that a 1-based item number and a row length give the pixel offset of the item's cell.
// Item 13 with 12 cells of 90 by 90 per row has index 12, so column 0 of row 1 and offset (0, 90);
// id 0 gives the origin.
TEST(AtlasCell, CellsRunAlongRowsFromItemOne) {
  const struct {
    const char* atlas;
    qint64 item;
    int perRow, width, height;
    QPoint offset;
  } cases[] = {
      {"face 1", 1, 12, 90, 90, {0, 0}},
      {"face 12, end of the first row", 12, 12, 90, 90, {990, 0}},
      {"face 13, start of the second row", 13, 12, 90, 90, {0, 90}},
      {"render 14", 14, 12, 105, 140, {105, 140}},
      {"render background 10", 10, 9, 90, 90, {0, 90}},
      {"skill 25", 25, 12, 75, 75, {0, 150}},
      {"effect 3", 3, 12, 26, 26, {52, 0}},
      {"rank 6", 6, 6, 196, 196, {980, 0}},
      {"rank 7", 7, 6, 196, 196, {0, 196}},
      {"rank 11", 11, 6, 196, 196, {784, 196}},
      {"no id", 0, 12, 90, 90, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(atlasCellOffset(c.item, c.perRow, c.width, c.height), c.offset) << c.atlas;
  }
}
