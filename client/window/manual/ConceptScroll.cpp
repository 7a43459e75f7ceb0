/*
 * Sums entry heights into a scroll offset: heights 20 and 30 with n = 3 give 45 + 30 + 40 = 115.
 */
#include "window/manual/ConceptScroll.h"

#include <algorithm>

namespace {

constexpr int kTop = 45;
constexpr int kGap = 10;

}  // namespace

int conceptScrollPosition(int n, const QList<int>& entryHeights) {
  int position = kTop;
  const int before = std::min<int>(std::max(n - 1, 0), static_cast<int>(entryHeights.size()));
  for (int i = 0; i < before; ++i) position += kGap + entryHeights[i];
  return position;
}
