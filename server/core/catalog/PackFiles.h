#pragma once
// Reading the files of a built content pack; each failure is a PackError naming the file.
#include <filesystem>
#include <string>

#include "wire/Json.h"

namespace server::catalog {

std::string readPackBytes(const std::filesystem::path& file);
wire::Json readPackArray(const std::filesystem::path& file);

}  // namespace server::catalog
