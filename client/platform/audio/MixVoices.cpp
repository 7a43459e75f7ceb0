#include "platform/audio/MixVoices.h"

#include <algorithm>

namespace {

void addVoice(std::span<float> out, MixVoice& voice) {
  const std::size_t length = voice.samples.size() / 2;
  const std::size_t frames = out.size() / 2;
  std::size_t written = 0;
  while (written < frames && !voice.ended) {
    if (voice.position >= length) {
      if (!voice.loop || length == 0) {
        voice.ended = true;
        break;
      }
      voice.position = 0;
    }
    const std::size_t run = std::min(frames - written, length - voice.position);
    const float* from = voice.samples.data() + 2 * voice.position;
    float* to = out.data() + 2 * written;
    for (std::size_t i = 0; i < 2 * run; ++i) to[i] += from[i] * voice.gain;
    written += run;
    voice.position += run;
  }
  // A sound that ends exactly at the end of this buffer has finished now, not a buffer later.
  if (!voice.loop && voice.position >= length) voice.ended = true;
}

}  // namespace

void mixVoices(std::span<float> out, std::span<MixVoice> voices) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (MixVoice& voice : voices) addVoice(out, voice);
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}
