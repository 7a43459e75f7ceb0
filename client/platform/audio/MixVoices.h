#pragma once
// The mixing arithmetic, apart from any device: every voice is added into the output at
// its gain, and the sum is clipped to [-1, 1]; or, where nobody hears, voices only move on.
#include <cstddef>
#include <span>

struct MixVoice {
  std::span<const float> samples;  // interleaved stereo frames
  std::size_t position = 0;        // the next frame to play
  float gain = 1.0f;
  bool loop = false;
  bool ended = false;  // set once a voice that does not loop has played its last frame
};

// Overwrites out (interleaved stereo) with the mix and moves each voice on by the frames it
// played. A looping voice starts again from its first frame; an empty one ends at once.
void mixVoices(std::span<float> out, std::span<MixVoice> voices);
// Moves each voice on by `frames` frames as mixing them would, without a sound.
void advanceVoices(std::size_t frames, std::span<MixVoice> voices);
