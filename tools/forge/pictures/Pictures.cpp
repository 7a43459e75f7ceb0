#include "pictures/Pictures.h"

namespace forge {
void forgePictures(const ForgeCatalog&, const std::filesystem::path&) {}
}  // namespace forge
