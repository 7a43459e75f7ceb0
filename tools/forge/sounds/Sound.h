#pragma once
// A stereo sample buffer being composed. A looping sound wraps everything written past
// its end back to its start, so release tails and echoes of the last bar sound under the
// first one and the loop joins without a seam.
#include <cstddef>
#include <vector>

namespace forge {

constexpr int kSampleRate = 44100;

struct Sound {
  // A loop of the given length, or an empty sample that grows as notes are added.
  static Sound loop(double seconds);
  static Sound sample();

  std::size_t frames() const { return left.size(); }
  // Mixes one frame in. Past the end a loop wraps and any other sound grows, so a
  // sample is as long as its last release.
  void add(std::ptrdiff_t frame, float l, float r);
  // Adds another sound frame by frame from frame 0.
  void mixIn(const Sound& other);
  // Scales so the loudest sample sits at peakDb dBFS.
  void normalise(double peakDb);

  bool loops;
  std::vector<float> left, right;
};

}  // namespace forge
