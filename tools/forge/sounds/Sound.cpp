/*
 * Mixes frames into a stereo buffer through add(), which wraps or grows it, and scales the
 * finished mix.
 */
#include "sounds/Sound.h"

#include <algorithm>
#include <cmath>

namespace forge {

Sound Sound::loop(double seconds) {
  const auto count = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
  return Sound{true, std::vector<float>(count), std::vector<float>(count)};
}

Sound Sound::sample() { return Sound{false, {}, {}}; }

void Sound::add(std::ptrdiff_t frame, float l, float r) {
  const auto count = static_cast<std::ptrdiff_t>(frames());
  if (loops) {
    // The remainder below would divide by zero.
    if (count == 0) return;
    // The remainder of a negative frame is negative, hence the added count: in a loop of 100
    // frames, -5 lands on 95 and 230 on 30.
    frame = ((frame % count) + count) % count;
  } else if (frame < 0) {
    return;
  } else if (frame >= count) {
    left.resize(static_cast<std::size_t>(frame) + 1);
    right.resize(left.size());
  }
  left[frame] += l;
  right[frame] += r;
}

void Sound::mixIn(const Sound& other) {
  for (std::size_t i = 0; i < other.frames(); ++i) add(static_cast<std::ptrdiff_t>(i), other.left[i], other.right[i]);
}

void Sound::normalise(double peakDb) {
  float peak = 0.0f;
  for (const auto* channel : {&left, &right}) {
    for (float s : *channel) peak = std::max(peak, std::abs(s));
  }
  // Silence has no peak to scale from, and the gain would divide by zero.
  if (peak == 0.0f) return;
  // One gain for both channels keeps the stereo balance.
  const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
  for (auto* channel : {&left, &right}) {
    for (float& s : *channel) s *= gain;
  }
}

}  // namespace forge
