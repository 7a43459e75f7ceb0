#pragma once
#include <string>

#include "sounds/Sound.h"

namespace forge {

// The music loop for a theme name; a name without a tune of its own gets a quiet
// generic loop.
Sound theme(const std::string& name);

}  // namespace forge
