#pragma once
// Decodes a GIF into its frames as they are shown: each one drawn over what the one before
// left, by its disposal. The canvas size is read from the header first, and a GIF whose
// frames come to more than maxPixels together is refused before that frame is drawn.
#include <optional>
#include <string_view>
#include <vector>

#include "server/core/pictures/Raster.h"

namespace server::pictures {

// A frame's delay of 0 or 1 hundredth is shown for a tenth of a second, as viewers do.
std::optional<std::vector<Frame>> decodeGif(std::string_view bytes, long long maxPixels);

}  // namespace server::pictures
