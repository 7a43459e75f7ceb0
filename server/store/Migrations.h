#pragma once
// Numbered schema changes, applied in order at start, each in its own transaction.
#include <string_view>
#include <vector>

namespace server::store {

struct Migration {
  int version;           // 1, 2, 3, ... without gaps
  std::string_view sql;  // one or more statements
};

// The store's migrations, oldest first.
const std::vector<Migration>& migrations();

}  // namespace server::store
