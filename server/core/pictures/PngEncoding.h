#pragma once
// Writes a raster as a PNG with an alpha channel.
#include <optional>
#include <string>

#include "server/core/pictures/Raster.h"

namespace server::pictures {

std::optional<std::string> encodePng(const Raster& raster);

}  // namespace server::pictures
