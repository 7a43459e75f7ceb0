#include "server/core/catalog/PackFiles.h"

#include <fstream>
#include <iterator>

#include "server/core/catalog/PackError.h"
#include "wire/CompactJson.h"

namespace server::catalog {

std::string readPackBytes(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) throw PackError(file.string() + ": missing");
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in && !in.eof()) throw PackError(file.string() + ": cannot be read");
  return bytes;
}

wire::Json readPackArray(const std::filesystem::path& file) {
  wire::Json array = wire::parse(readPackBytes(file));
  if (array.is_discarded()) throw PackError(file.string() + ": not valid JSON");
  if (!array.is_array()) throw PackError(file.string() + ": not a JSON array");
  return array;
}

}  // namespace server::catalog
