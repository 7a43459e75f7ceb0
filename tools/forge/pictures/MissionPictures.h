#pragma once
// The mission pictures: a landscape of the mission's place for each mission that has one.
#include <filesystem>

#include "wire/Json.h"

namespace forge {

// Writes missions/mission<N>.png under picturesDir for each mission whose "hasImage" is 1.
void forgeMissionPictures(const wire::Json& missions, const std::filesystem::path& picturesDir);

}  // namespace forge
