#pragma once
// The pointer pictures the client ships: 32 x 32, each carrying its hot spot as the PNG text
// "HotSpot" ("x,y"), so the client reads it from the picture itself.
#include <QImage>
#include <QPoint>
#include <filesystem>

namespace forge {

// An ivory arrow with an ink outline and a crimson edge; hot spot (2, 2).
QImage normalCursor();
// A pointing hand in the same colours; hot spot (11, 2).
QImage clickCursor();
inline constexpr QPoint kNormalCursorHotSpot{2, 2};
inline constexpr QPoint kClickCursorHotSpot{11, 2};

// Writes cursor_normal.png and cursor_click.png into outDir.
void forgeCursors(const std::filesystem::path& outDir);

}  // namespace forge
