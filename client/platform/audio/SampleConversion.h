#pragma once
// Turns decoded samples of any channel count and rate into the mixer's format.
#include <cstddef>
#include <span>
#include <vector>

// interleaved: frames × channels samples at sampleRate. One channel is heard on both sides,
// two are kept, more are averaged onto both sides so no channel is lost. Other rates are
// resampled by linear interpolation.
std::vector<float> toMixerFormat(std::span<const float> interleaved, int channels, int sampleRate);

// The number of mixer frames that `frames` frames at sampleRate become.
std::size_t mixerFrameCount(std::size_t frames, int sampleRate);
