/*
 * Adds an echo that bounces between left and right to a sound meant to loop, running twice so that
 * the tail of the end is heard over the start.
 */
#include "sounds/Echo.h"

#include <cmath>
#include <vector>

namespace forge {

void loopEcho(Sound& sound, double delaySeconds, double feedback, double mix) {
  const auto delay = static_cast<std::size_t>(std::lround(delaySeconds * kSampleRate));
  // A delay of 0 would also make the remainder below divide by zero.
  if (delay == 0 || sound.frames() == 0) return;
  std::vector<float> lineL(delay), lineR(delay);
  std::size_t at = 0;
  float darkL = 0.0f, darkR = 0.0f;
  const auto fb = static_cast<float>(feedback);
  const auto wet = static_cast<float>(mix);
  // The first pass only fills the delay lines, and the second mixes them in.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < sound.frames(); ++i) {
      const float outL = lineL[at], outR = lineR[at];
      darkL += 0.35f * (outL - darkL);
      darkR += 0.35f * (outR - darkR);
      // The input enters on the left only, and each line feeds the other through a low-pass, so
      // repeats change sides and grow duller.
      lineL[at] = 0.5f * (sound.left[i] + sound.right[i]) + fb * darkR;
      lineR[at] = fb * darkL;
      at = (at + 1) % delay;
      if (pass == 1) {
        sound.left[i] += wet * outL;
        sound.right[i] += wet * outR;
      }
    }
  }
}

}  // namespace forge
