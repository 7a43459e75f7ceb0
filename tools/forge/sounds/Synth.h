#pragma once
// A small subtractive synthesiser: one or two oscillators, an amplitude envelope, a
// low-pass that can close as the note sounds, vibrato and a bell-like overtone.
#include <cstdint>

#include "sounds/Sound.h"

namespace forge {

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
  double attack;   // seconds to full level
  double decay;    // seconds from full level down to the sustain level
  double sustain;  // level held while the note is down
  double release;  // seconds to silence once the note is let go
};

struct Instrument {
  Wave wave;
  Envelope envelope;
  // Low-pass corner as a multiple of the note's pitch: it starts at brightStart and sinks
  // toward brightEnd at brightFall per second. A brightStart of 0 leaves the tone unfiltered.
  double brightStart = 0.0;
  double brightEnd = 0.0;
  double brightFall = 0.0;
  // A second oscillator this many cents apart, spread across the stereo field.
  double detuneCents = 0.0;
  double vibratoSemitones = 0.0;
  double vibratoHz = 5.0;
  // A sine at ratio × pitch that fades at overtoneFall per second.
  double overtone = 0.0;
  double overtoneRatio = 2.0;
  double overtoneFall = 6.0;
};

struct Note {
  double start;   // seconds
  double length;  // seconds held before the release
  double pitch;   // Hz
  double gain;
  double pan = 0.0;    // -1 left to 1 right
  double glide = 0.0;  // semitones the pitch moves over the held part of the note
};

// MIDI key number to Hz (69 is A4 at 440 Hz).
double pitchOf(int key);

void play(Sound& out, const Instrument& instrument, const Note& note);

// White noise from a fixed seed, so every build makes the same bytes.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float next();

 private:
  std::uint32_t state_;
};

}  // namespace forge
