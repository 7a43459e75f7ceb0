#pragma once
// A content pack that cannot be served as it is; the message names the file.
#include <stdexcept>

namespace server::catalog {

struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace server::catalog
