#pragma once
#include <filesystem>

#include "ForgeCatalog.h"

namespace forge {

// Makes every client sound of the pack under outDir/client_audio/: the Ogg Vorbis themes
// and the "sfx_" WAV samples.
void forgeSounds(const ForgeCatalog& catalog, const std::filesystem::path& outDir);

}  // namespace forge
