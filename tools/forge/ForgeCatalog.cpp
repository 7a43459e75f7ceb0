/*
 * Loads one catalog source whole and parses it, ending the program unless it is an array.
 */
#include "ForgeCatalog.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "wire/CompactJson.h"

namespace forge {

wire::Json ForgeCatalog::load(const std::string& name) const {
  const auto path = sourceDir / (name + ".json");
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  wire::Json value = wire::parse(text.str());
  // A failed open leaves the stream failed, so a missing source is caught here, after parsing.
  if (!file || !value.is_array()) {
    std::cerr << "forge: " << path.string() << " is missing or not a JSON array\n";
    std::exit(1);
  }
  return value;
}

}  // namespace forge
