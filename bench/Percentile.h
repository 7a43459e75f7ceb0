#pragma once
// The value a share of sorted latencies lies at or below (0 for none).
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

inline double percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

}  // namespace bench
