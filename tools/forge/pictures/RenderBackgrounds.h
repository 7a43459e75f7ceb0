#pragma once
// The render-background atlas: 90 x 90 backdrops behind the renders, 9 a row, by id.
#include <filesystem>

#include "wire/Json.h"

namespace forge {

// Writes renderpic_background.png into picturesDir from each record's "art" top and
// bottom colours.
void forgeRenderBackgrounds(const wire::Json& backgrounds, const std::filesystem::path& picturesDir);

}  // namespace forge
