#pragma once
// Lays note tables onto a sound at a tempo.
#include <span>

#include "sounds/Notation.h"
#include "sounds/Synth.h"

namespace forge {

struct Voice {
  const Instrument& instrument;
  double gain;
  double pan = 0.0;
  double legato = 0.92;  // share of each step that the note is held
};

// Plays the steps one after another from beat 0.
void playLine(Sound& out, const Voice& voice, std::span<const Step> steps, double beatSeconds);

// Plays the chords one after another from beat 0, each struck with the pattern's hits;
// hits that fall past a chord's end are left out. Chord notes spread a little in stereo.
void playChords(Sound& out, const Voice& voice, std::span<const Chord> chords, std::span<const Hit> pattern,
                double beatSeconds);

}  // namespace forge
