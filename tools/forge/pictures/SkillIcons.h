#pragma once
// The skill atlases: 75 x 75 skill icons and 26 x 26 effect icons, by skill id.
#include <filesystem>

#include "wire/Json.h"

namespace forge {

// Writes skillpics.png and effectpics.png into picturesDir; each skill is drawn on its
// owner's colours (from characters), a skill without an owner on colours of its own.
void forgeSkillIcons(const wire::Json& skills, const wire::Json& characters, const std::filesystem::path& picturesDir);

}  // namespace forge
