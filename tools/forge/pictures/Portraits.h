#pragma once
// The character atlases: faces and renders, and the same of the alternate forms.
#include <filesystem>

#include "wire/Json.h"

namespace forge {

// Writes facepics.png, renderpics.png (by character id), tr_facepics.png and
// tr_renderpics.png (by "transformation" number) into picturesDir.
void forgePortraits(const wire::Json& characters, const std::filesystem::path& picturesDir);

}  // namespace forge
