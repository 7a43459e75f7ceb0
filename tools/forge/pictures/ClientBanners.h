#pragma once
// The client's banner pictures.
#include <QImage>

namespace forge {

// 420 x 110, the crest on a ribbon: one picture for the quit dialog, the surrender
// panel, the win and lose panels and the lobby's three-characters notice, so it says
// nothing of its own.
QImage banners();
// 900 x 110, three 300 x 110 cells side by side: the ladder, quick and private battle
// buttons, left to right.
QImage battleBanners();

}  // namespace forge
