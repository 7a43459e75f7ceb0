#include "platform/audio/MixVoices.h"

#include <algorithm>

namespace {

// Walks a voice on by `frames` frames, in runs of consecutive frames of its sound; onRun gets
// where in the output each run begins and its length, before the voice moves past it.
template <class OnRun>
void walkVoice(MixVoice& voice, std::size_t frames, OnRun onRun) {
  const std::size_t length = voice.samples.size() / 2;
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
    onRun(written, run);
    written += run;
    voice.position += run;
  }
  // A sound that ends exactly at the end of this buffer has finished now, not a buffer later.
  if (!voice.loop && voice.position >= length) voice.ended = true;
}

}  // namespace

void mixVoices(std::span<float> out, std::span<MixVoice> voices) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (MixVoice& voice : voices) {
    walkVoice(voice, out.size() / 2, [&out, &voice](std::size_t at, std::size_t run) {
      const float* from = voice.samples.data() + 2 * voice.position;
      float* to = out.data() + 2 * at;
      for (std::size_t i = 0; i < 2 * run; ++i) to[i] += from[i] * voice.gain;
    });
  }
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

void advanceVoices(std::size_t frames, std::span<MixVoice> voices) {
  for (MixVoice& voice : voices) walkVoice(voice, frames, [](std::size_t, std::size_t) {});
}
