#pragma once
// A kick, a snare and a hi-hat made from swept sines and filtered noise.
#include <span>

#include "sounds/Sound.h"

namespace forge {

enum class Drum { Kick, Snare, Hat };

struct DrumHit {
  double beat;  // within the bar
  Drum drum;
  double gain;
};

// Plays the bar's hits in each of `bars` bars, starting at bar `firstBar`.
void playDrums(Sound& out, std::span<const DrumHit> bar, int firstBar, int bars, double beatsPerBar,
               double beatSeconds);

}  // namespace forge
