#include "sounds/Sounds.h"

namespace forge {
void forgeSounds(const ForgeCatalog&, const std::filesystem::path&) {}
}  // namespace forge
