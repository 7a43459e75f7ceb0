#pragma once
#include <string>

#include "sounds/Sound.h"

namespace forge {

// The sample for an "sfx_" name; a name without a sample of its own gets a short
// generic tone.
Sound effect(const std::string& name);

}  // namespace forge
