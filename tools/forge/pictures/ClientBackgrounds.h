#pragma once
// The full-window pictures of the client, drawn at the default window size (1168 x 730)
// and scaled with the window: soft and dark, so white text on navy panels stays readable.
#include <QImage>
#include <filesystem>

namespace forge {

QImage mainBackground();    // the log-in screen and the lobby
QImage battleBackground();  // behind the battle screen
QImage battleLoading();     // the overlay while a battle gets ready

// Writes the first two as assets/main_background.png and assets/battle_background.png into
// outDir: the pictures the client shows while it holds none of its own.
void forgeShippedBackgrounds(const std::filesystem::path& outDir);

}  // namespace forge
