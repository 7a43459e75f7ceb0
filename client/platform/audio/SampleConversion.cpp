/*
 * Brings decoded samples to the mixer's format in two steps, first the channels and then the rate.
 * toMixerFormat turns away unusable input before either helper runs, and both helpers rely on
 * that. Sound already at the mixer's rate skips the resampling.
 */
#include "platform/audio/SampleConversion.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/MixerFormat.h"

namespace {

std::vector<float> toStereo(std::span<const float> interleaved, int channels) {
  const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
  // An incomplete last frame is dropped: seven stereo samples keep six.
  if (channels == 2) return {interleaved.begin(), interleaved.begin() + static_cast<std::ptrdiff_t>(frames * 2)};
  std::vector<float> stereo(frames * 2);
  for (std::size_t f = 0; f < frames; ++f) {
    const float* frame = interleaved.data() + f * static_cast<std::size_t>(channels);
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c) sum += frame[c];
    const float value = sum / static_cast<float>(channels);
    stereo[2 * f] = value;
    stereo[2 * f + 1] = value;
  }
  return stereo;
}

std::vector<float> resample(const std::vector<float>& stereo, int sampleRate) {
  const std::size_t inFrames = stereo.size() / 2;
  const std::size_t outFrames = mixerFrameCount(inFrames, sampleRate);
  std::vector<float> out(outFrames * 2);
  // Input frames passed per output frame: at 22050 Hz the step is 0.5, so output frame 3 reads at
  // 1.5, halfway between input frames 1 and 2.
  const double step = static_cast<double>(sampleRate) / mixer_format::kSampleRate;
  for (std::size_t f = 0; f < outFrames; ++f) {
    const double at = static_cast<double>(f) * step;
    // The subtraction needs at least one input frame, which toMixerFormat has checked.
    const std::size_t i0 = std::min(static_cast<std::size_t>(at), inFrames - 1);
    // Past the last frame there is no neighbour, so that frame is blended with itself and simply
    // held.
    const std::size_t i1 = std::min(i0 + 1, inFrames - 1);
    const float t = static_cast<float>(at - static_cast<double>(i0));
    for (std::size_t c = 0; c < 2; ++c) {
      out[2 * f + c] = stereo[2 * i0 + c] + (stereo[2 * i1 + c] - stereo[2 * i0 + c]) * t;
    }
  }
  return out;
}

}  // namespace

std::size_t mixerFrameCount(std::size_t frames, int sampleRate) {
  if (sampleRate == mixer_format::kSampleRate) return frames;
  // Rounds to the nearest frame: 100 frames at 48000 Hz come to 91.875, so 92.
  return static_cast<std::size_t>(
      std::llround(static_cast<double>(frames) * mixer_format::kSampleRate / sampleRate));
}

std::vector<float> toMixerFormat(std::span<const float> interleaved, int channels, int sampleRate) {
  // Less than one full frame counts as nothing and gives an empty result.
  if (channels < 1 || sampleRate < 1 || interleaved.size() < static_cast<std::size_t>(channels)) return {};
  std::vector<float> stereo = toStereo(interleaved, channels);
  if (sampleRate == mixer_format::kSampleRate) return stereo;
  return resample(stereo, sampleRate);
}
