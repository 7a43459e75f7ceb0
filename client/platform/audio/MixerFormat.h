#pragma once
// The one sample format the mixer works in: every sound is converted to it when it is
// decoded, so mixing never converts.
#include <cstddef>

namespace mixer_format {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;
// Interleaved float samples, left then right.
inline constexpr std::size_t kBytesPerFrame = kChannels * sizeof(float);

}  // namespace mixer_format
