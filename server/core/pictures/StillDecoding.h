#pragma once
// Decodes a PNG or JPEG into a raster. The size is read from the header first, and a
// picture of more than maxPixels is refused before its pixels are allocated or decoded.
#include <optional>
#include <string_view>

#include "server/core/pictures/PictureKind.h"
#include "server/core/pictures/Raster.h"

namespace server::pictures {

std::optional<Raster> decodePng(std::string_view bytes, long long maxPixels);
std::optional<Raster> decodeJpeg(std::string_view bytes, long long maxPixels);

}  // namespace server::pictures
