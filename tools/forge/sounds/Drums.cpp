/*
 * Synthesises three drum sounds sample by sample and places them in a Sound according to a one-bar
 * pattern. playDrums turns each hit's bar and beat into a start frame, and the drum's function
 * adds its samples from there. Each sound is a source shaped by an exponential decay, a short ramp
 * at the start and a linear fade to the end, which keep it from clicking.
 */
#include "sounds/Drums.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "sounds/Synth.h"

namespace forge {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

void kick(Sound& out, std::ptrdiff_t first, double gain) {
  double phase = 0.0;
  const auto count = static_cast<std::ptrdiff_t>(0.35 * kSampleRate);
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Phase is counted in cycles and summed step by step, because the pitch changes: it drops from
    // 155 Hz towards 45 Hz and is at about 85 Hz after 0.03 seconds.
    phase += (45.0 + 110.0 * std::exp(-t / 0.03)) / kSampleRate;
    const double fade = 1.0 - static_cast<double>(i) / count;
    const double s = gain * std::sin(kTwoPi * phase) * std::exp(-t / 0.12) * fade * std::min(t / 0.001, 1.0);
    out.add(first + i, static_cast<float>(s), static_cast<float>(s));
  }
}

void snare(Sound& out, std::ptrdiff_t first, double gain, Noise& noise) {
  double phase = 0.0, low = 0.0;
  const auto count = static_cast<std::ptrdiff_t>(0.25 * kSampleRate);
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double n = noise.next();
    // A one-pole low-pass that dulls the noise. The 185 Hz tone under it dies away sooner, with a
    // time constant of 0.04 against 0.07 seconds.
    low += 0.25 * (n - low);
    phase += 185.0 / kSampleRate;
    const double fade = 1.0 - static_cast<double>(i) / count;
    const double s = gain * fade * std::min(t / 0.001, 1.0) *
                     (0.7 * low * std::exp(-t / 0.07) + 0.4 * std::sin(kTwoPi * phase) * std::exp(-t / 0.04));
    out.add(first + i, static_cast<float>(s * 0.95), static_cast<float>(s));
  }
}

void hat(Sound& out, std::ptrdiff_t first, double gain, Noise& noise) {
  double low = 0.0;
  const auto count = static_cast<std::ptrdiff_t>(0.08 * kSampleRate);
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double n = noise.next();
    low += 0.6 * (n - low);
    const double fade = 1.0 - static_cast<double>(i) / count;
    // Subtracting the smoothed noise leaves the high part, which makes the hat thin and bright.
    // The left channel is quieter, so it sits a little to the right.
    const double s = gain * (n - low) * std::exp(-t / 0.018) * fade * std::min(t / 0.0005, 1.0);
    out.add(first + i, static_cast<float>(s * 0.8), static_cast<float>(s));
  }
}

}  // namespace

void playDrums(Sound& out, std::span<const DrumHit> bar, int firstBar, int bars, double beatsPerBar,
               double beatSeconds) {
  std::uint32_t seed = 0x7121u + static_cast<std::uint32_t>(firstBar);
  for (int b = firstBar; b < firstBar + bars; ++b) {
    for (const DrumHit& hit : bar) {
      const auto first =
          static_cast<std::ptrdiff_t>(std::lround((b * beatsPerBar + hit.beat) * beatSeconds * kSampleRate));
      // The seed moves on with every hit, kicks included, so hits differ from each other but the
      // same call repeats exactly.
      Noise noise(seed += 0x9e37u);
      switch (hit.drum) {
        case Drum::Kick:
          kick(out, first, hit.gain);
          break;
        case Drum::Snare:
          snare(out, first, hit.gain, noise);
          break;
        case Drum::Hat:
          hat(out, first, hit.gain, noise);
          break;
      }
    }
  }
}

}  // namespace forge
