#pragma once
#include <filesystem>

#include "ForgeCatalog.h"

namespace forge {

// Draws every picture of the pack under outDir: the eight atlases and two default pictures
// in pictures/, mission pictures in pictures/missions/, client pictures in client_assets/.
void forgePictures(const ForgeCatalog& catalog, const std::filesystem::path& outDir);

}  // namespace forge
