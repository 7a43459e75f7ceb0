#pragma once
// The catalog's characters as the account rules see them: which ids exist and which every
// player has from the start.
#include <vector>

#include "server/core/catalog/Catalog.h"

namespace server::catalog {

struct Roster {
  long long size = 0;                 // characters 1 to size exist
  std::vector<long long> publicIds;  // in id order

  bool has(long long id) const { return id >= 1 && id <= size; }
};

Roster rosterOf(const Catalog& catalog);

}  // namespace server::catalog
