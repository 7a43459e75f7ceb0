#pragma once
// Builds the served catalog from a built content pack.
#include <filesystem>

#include "server/core/catalog/Catalog.h"

namespace server::catalog {

// Throws PackError, naming the file, for a missing or unreadable file, a text that is not
// a JSON array, a record whose id is not its position, or a client file name that could
// not be a plain file name. Serving a wrong catalog would be worse than not starting.
Catalog loadCatalog(const std::filesystem::path& packDir);

}  // namespace server::catalog
