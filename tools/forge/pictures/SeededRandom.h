#pragma once
// A small fixed generator: the same seed draws the same picture on every machine, which
// the standard distributions do not promise.
#include <cstdint>

namespace forge {

class SeededRandom {
 public:
  explicit SeededRandom(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
    if (state_ == 0) state_ = 1;  // xorshift never leaves zero
  }
  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // A real number in [low, high).
  double between(double low, double high) { return low + (high - low) * (next() % 1000000u) / 1000000.0; }

 private:
  std::uint32_t state_;
};

}  // namespace forge
