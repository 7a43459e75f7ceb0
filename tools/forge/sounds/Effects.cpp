/*
 * Builds the menu and match effects by playing a few notes into an empty sample that grows to fit
 * them. effect() is the way in: it has made() pick the builder for the name, then scales the
 * finished sample to a common peak. Because the scaling comes last, the gains inside a builder set
 * the balance between its own notes, not the loudness of the file. The numbers of a note run
 * start, length, pitch, gain, pan and glide, in seconds, Hz and semitones.
 */
#include "sounds/Effects.h"

#include "sounds/Notation.h"
#include "sounds/Synth.h"

namespace forge {
namespace {

// About 0.89 of full scale, since 10^(-1/20) = 0.891.
constexpr double kEffectPeakDb = -1.0;

// The pitch drops 7 semitones in 4 ms, from 1400 to about 934 Hz, so it is heard as a knock more
// than as a note. envelopeAt() raises the 0.5 ms attack to 2 ms; the second note, held for 2 ms,
// is therefore let go just as it reaches full level.
Sound mouseClick() {
  static const Instrument tock{.wave = Wave::Triangle, .envelope = {0.0005, 0.012, 0.0, 0.015}, .brightStart = 6,
                               .brightEnd = 2, .brightFall = 80};
  Sound s = Sound::sample();
  play(s, tock, {0.0, 0.004, 1400.0, 1.0, 0.0, -7.0});
  play(s, tock, {0.0, 0.002, 2800.0, 0.3});
  return s;
}

// Glides up 3 semitones, from 2200 to about 2616 Hz, and is over in about 30 ms, release included.
Sound mouseOver() {
  static const Instrument tick{.wave = Wave::Sine, .envelope = {0.003, 0.02, 0.0, 0.02}};
  Sound s = Sound::sample();
  play(s, tick, {0.0, 0.01, 2200.0, 1.0, 0.0, 3.0});
  return s;
}

// A quick plucked arpeggio, then a two-syllable call that slides up.
Sound yahoo() {
  static const Instrument pluck{.wave = Wave::Square, .envelope = {0.003, 0.12, 0.3, 0.06}, .brightStart = 6,
                                .brightEnd = 2, .brightFall = 8};
  // Vibrato takes 0.25 s to reach full depth, so the first syllable, held for 0.10 s, hardly
  // wavers before its release while the second one does.
  static const Instrument call{.wave = Wave::Saw, .envelope = {0.02, 0.3, 0.75, 0.25}, .brightStart = 2.5,
                               .brightEnd = 1.8, .brightFall = 1, .vibratoSemitones = 0.25, .vibratoHz = 6.5};
  Sound s = Sound::sample();
  play(s, pluck, {0.00, 0.05, pitchOf(keyOf("C5")), 0.5, -0.3});
  play(s, pluck, {0.06, 0.05, pitchOf(keyOf("E5")), 0.5, 0.0});
  play(s, pluck, {0.12, 0.05, pitchOf(keyOf("G5")), 0.5, 0.3});
  play(s, call, {0.18, 0.10, pitchOf(keyOf("G5")), 0.8, 0.0, 2.0});
  play(s, call, {0.32, 0.40, pitchOf(keyOf("C6")), 0.9, 0.0, 4.0});
  return s;
}

// Your turn: a bright chime that rises a fifth.
Sound newTurn() {
  // 2.76 is not a whole multiple of the pitch, which makes the overtone ring like struck metal.
  static const Instrument chime{.wave = Wave::Sine, .envelope = {0.002, 0.5, 0.0, 0.4}, .overtone = 0.4,
                                .overtoneRatio = 2.76, .overtoneFall = 5.0};
  Sound s = Sound::sample();
  play(s, chime, {0.00, 0.10, pitchOf(keyOf("G5")), 0.8, -0.2});
  play(s, chime, {0.13, 0.25, pitchOf(keyOf("D6")), 0.9, 0.2});
  return s;
}

// The enemy's turn: a darker pair that falls a fourth.
Sound turnEnd() {
  static const Instrument low{.wave = Wave::Triangle, .envelope = {0.005, 0.5, 0.2, 0.35}, .brightStart = 4,
                              .brightEnd = 1.5, .brightFall = 4, .overtone = 0.2};
  Sound s = Sound::sample();
  play(s, low, {0.00, 0.12, pitchOf(keyOf("D5")), 0.8, 0.2});
  play(s, low, {0.16, 0.30, pitchOf(keyOf("A4")), 0.9, -0.2});
  return s;
}

// The second blip starts at 0.055 s while the first one fades until 0.10 s, so the two run
// together.
Sound skillSelect() {
  static const Instrument blip{.wave = Wave::Square, .envelope = {0.002, 0.08, 0.3, 0.06}, .brightStart = 6,
                               .brightEnd = 2, .brightFall = 15};
  Sound s = Sound::sample();
  play(s, blip, {0.000, 0.04, pitchOf(keyOf("E6")), 0.8});
  play(s, blip, {0.055, 0.06, pitchOf(keyOf("B6")), 0.8});
  return s;
}

// A triplet pickup into a held major chord.
Sound win() {
  static const Instrument brass{.wave = Wave::Saw, .envelope = {0.01, 0.3, 0.7, 0.3}, .brightStart = 5,
                                .brightEnd = 2.5, .brightFall = 2, .detuneCents = 10, .vibratoSemitones = 0.15,
                                .vibratoHz = 5.5};
  Sound s = Sound::sample();
  play(s, brass, {0.00, 0.09, pitchOf(keyOf("C5")), 0.6});
  play(s, brass, {0.11, 0.09, pitchOf(keyOf("E5")), 0.6});
  play(s, brass, {0.22, 0.09, pitchOf(keyOf("G5")), 0.6});
  // The four chord notes share one start and length. Both Cs stay in the centre, and the quieter
  // G5 and E5 go to the sides.
  play(s, brass, {0.34, 0.80, pitchOf(keyOf("C6")), 0.7});
  play(s, brass, {0.34, 0.80, pitchOf(keyOf("G5")), 0.35, -0.4});
  play(s, brass, {0.34, 0.80, pitchOf(keyOf("E5")), 0.35, 0.4});
  play(s, brass, {0.34, 0.80, pitchOf(keyOf("C4")), 0.4});
  return s;
}

// Three falling half steps and a long last note that sags.
Sound lose() {
  static const Instrument sad{.wave = Wave::Triangle, .envelope = {0.03, 0.5, 0.7, 0.4}, .brightStart = 3,
                              .brightEnd = 2, .brightFall = 1, .vibratoSemitones = 0.15, .vibratoHz = 4.5};
  Sound s = Sound::sample();
  play(s, sad, {0.00, 0.28, pitchOf(keyOf("G4")), 0.8});
  play(s, sad, {0.32, 0.28, pitchOf(keyOf("F#4")), 0.8});
  play(s, sad, {0.64, 0.28, pitchOf(keyOf("F4")), 0.8});
  play(s, sad, {0.96, 0.80, pitchOf(keyOf("E4")), 0.9, 0.0, -0.5});
  // Sags by the same half semitone as the note above, so the octave between them stays in tune.
  play(s, sad, {0.96, 0.80, pitchOf(keyOf("E3")), 0.5, 0.0, -0.5});
  return s;
}

Sound genericTone() {
  static const Instrument tone{.wave = Wave::Sine, .envelope = {0.005, 0.1, 0.3, 0.1}};
  Sound s = Sound::sample();
  play(s, tone, {0.0, 0.08, pitchOf(keyOf("A5")), 1.0});
  return s;
}

// Names are compared whole, so a new effect needs a line here or it comes out as the generic tone.
Sound made(const std::string& name) {
  if (name == "sfx_mouse_click") return mouseClick();
  if (name == "sfx_mouse_over") return mouseOver();
  if (name == "sfx_yahoo") return yahoo();
  if (name == "sfx_match_new_turn") return newTurn();
  if (name == "sfx_match_turn_end") return turnEnd();
  if (name == "sfx_skill_select") return skillSelect();
  if (name == "sfx_win") return win();
  if (name == "sfx_lose") return lose();
  return genericTone();
}

}  // namespace

Sound effect(const std::string& name) {
  Sound s = made(name);
  s.normalise(kEffectPeakDb);
  return s;
}

}  // namespace forge
