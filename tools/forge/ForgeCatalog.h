#pragma once
// The catalog sources as forge reads them: one JSON array per file of server/content.
#include <filesystem>
#include <string>

#include "wire/Json.h"

namespace forge {

struct ForgeCatalog {
  std::filesystem::path sourceDir;
  // Reads <sourceDir>/<name>.json; exits the program with a message when it is missing or not an array.
  wire::Json load(const std::string& name) const;
};

}  // namespace forge
