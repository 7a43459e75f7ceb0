#pragma once
// The match's seeded random source (splitmix64): its whole state is one number kept in the
// match, so a recorded match replays exactly.
#include <cstdint>

namespace server::battle {

// The next draw below bound (bound > 0); advances seed.
inline std::uint64_t draw(std::uint64_t& seed, std::uint64_t bound) {
  seed += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = seed;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return (z ^ (z >> 31)) % bound;
}

}  // namespace server::battle
