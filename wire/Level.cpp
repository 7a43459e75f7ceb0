#include "wire/Level.h"

#include <cmath>

namespace wire {
namespace {

constexpr long long kLevelTwo = 328;

// In unsigned arithmetic: the start of the level after the highest one lies past the range
// of long long, and the progress of that highest level needs it.
unsigned long long start(unsigned long long level) { return level < 2 ? 0 : 17 * level * level + 130 * level; }

}  // namespace

int level(long long xp) {
  if (xp < kLevelTwo) return 1;
  // The real formula only estimates: its square root loses whole points for large xp.
  const long double root = std::sqrt(16900.0L + 68.0L * static_cast<long double>(xp));
  auto found = static_cast<unsigned long long>(std::floor((root - 130.0L) / 34.0L));
  if (found < 2) found = 2;
  const auto points = static_cast<unsigned long long>(xp);
  while (start(found + 1) <= points) ++found;
  while (start(found) > points) --found;
  return static_cast<int>(found);
}

long long levelStart(int level) {
  return level < 2 ? 0 : static_cast<long long>(start(static_cast<unsigned long long>(level)));
}

double levelProgress(long long xp) {
  if (xp <= 0) return 0;
  const auto current = static_cast<unsigned long long>(level(xp));
  const auto points = static_cast<unsigned long long>(xp);
  const unsigned long long into = points - start(current);
  const unsigned long long width = start(current + 1) - start(current);
  return static_cast<double>(into) * 100.0 / static_cast<double>(width);
}

}  // namespace wire
