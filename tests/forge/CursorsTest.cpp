#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "pictures/Cursors.h"

namespace {

struct Case {
  const char* name;
  QImage (*draw)();
  QPoint hotSpot;
};

TEST(Cursors, SizedWithTheirHotSpotOnTheTip) {
  int argc = 1;
  char name[] = "forge_cursors_tests";
  char* argv[] = {name, nullptr};
  const QGuiApplication app(argc, argv);
  const Case cases[] = {{"normal", forge::normalCursor, forge::kNormalCursorHotSpot},
                        {"click", forge::clickCursor, forge::kClickCursorHotSpot}};
  for (const Case& c : cases) {
    const QImage picture = c.draw();
    EXPECT_EQ(picture.size(), QSize(32, 32)) << c.name;
    EXPECT_EQ(picture.text("HotSpot"), QStringLiteral("%1,%2").arg(c.hotSpot.x()).arg(c.hotSpot.y())) << c.name;
    // The tip is drawn: the pixel under the hot spot is not see-through.
    EXPECT_GT(qAlpha(picture.pixel(c.hotSpot + QPoint(1, 2))), 100) << c.name;
    // The corner away from the shape stays clear.
    EXPECT_EQ(qAlpha(picture.pixel(31, 0)), 0) << c.name;
  }
}

}  // namespace
