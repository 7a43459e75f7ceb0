/*
 * Composes the looping themes from note tables. Each builder makes a loop of a fixed number of
 * beats, plays its parts into it and sets the peak at the end. The three tunes render their lead
 * into a loop of its own, so that loopEcho() repeats the lead and leaves the accompaniment dry;
 * the echo must therefore come after the melody and before the mix. A table has to fill the loop's
 * beats exactly, because notes past the end wrap round onto the beginning.
 */
#include "sounds/Themes.h"

#include "sounds/Drums.h"
#include "sounds/Echo.h"
#include "sounds/Score.h"

namespace forge {
namespace {

// Applied after all parts are mixed, so the gains of the voices are relative to each other and do
// not set the final loudness.
constexpr double kThemePeakDb = -1.0;

// Log-in: a slow lullaby in D major, three beats to the bar, a bell over a harp and a pad.
Sound loginTheme() {
  // 90 beats a minute, so a beat lasts 0.667 s and the 24 beats of the loop 16 s.
  constexpr double beat = 60.0 / 90.0;
  // Each row is one bar of three beats. Eight bars make 24 beats, as do the chords and the bass; a
  // changed length has to be made up within its bar, or the parts drift away from one another.
  static constexpr Step melody[] = {
      {"F#5", 2}, {"E5", .5}, {"D5", .5},          //
      {"D5", 1},  {"B4", 1.5}, {"A4", .5},         //
      {"B4", 1},  {"D5", 1},   {"F#5", 1},         //
      {"E5", 3},                                   //
      {"A5", 1.5}, {"F#5", .5}, {"E5", 1},         //
      {"D5", 1},  {"E5", .5},  {"F#5", .5}, {"G5", 1},  //
      {"F#5", 1.5}, {"E5", .5}, {"D5", .5}, {"B4", .5},  //
      {"C#5", 1.5}, {"D5", .5}, {"E5", 1},
  };
  static constexpr Chord chords[] = {
      {"D3 F#3 A3 C#4", 3}, {"D3 F#3 A3 B3", 3}, {"D3 F#3 G3 B3", 3}, {"C#3 E3 A3 B3", 3},
      {"C#3 E3 F#3 A3", 3}, {"D3 F#3 G3 B3", 3}, {"D3 E3 G3 B3", 3},  {"C#3 E3 G3 A3", 3},
  };
  // Two notes to the bar, held for two beats and one.
  static constexpr Step bass[] = {
      {"D2", 2}, {"A2", 1}, {"B1", 2}, {"F#2", 1}, {"G2", 2}, {"D2", 1}, {"A1", 2}, {"E2", 1},
      {"F#2", 2}, {"C#2", 1}, {"G2", 2}, {"D2", 1}, {"E2", 2}, {"B1", 1}, {"A1", 2}, {"E2", 1},
  };
  // With no tone given, the hit strikes the whole chord, here once for all three beats.
  static constexpr Hit held[] = {{0, 3}};
  // Runs up and down the chord in half beats, one octave higher than written: the first chord
  // gives D4 F#4 A4 C#5 A4 F#4.
  static constexpr Hit rolling[] = {{0, .5, 0, 1}, {.5, .5, 1, 1}, {1, .5, 2, 1},
                                    {1.5, .5, 3, 1}, {2, .5, 2, 1}, {2.5, .5, 1, 1}};
  static const Instrument bell{.wave = Wave::Sine, .envelope = {0.01, 0.9, 0.45, 0.7}, .vibratoSemitones = 0.08,
                               .vibratoHz = 4.5, .overtone = 0.35, .overtoneRatio = 2.0, .overtoneFall = 3.0};
  static const Instrument harp{.wave = Wave::Triangle, .envelope = {0.004, 0.7, 0.0, 0.5}, .brightStart = 6,
                               .brightEnd = 2, .brightFall = 4, .overtone = 0.2, .overtoneFall = 8.0};
  // The 0.8 s attack rises while the previous chord is still in its 1.5 s release, so the chords
  // melt into one another. At the end of the loop that release wraps under the first chord.
  static const Instrument pad{.wave = Wave::Saw, .envelope = {0.8, 1.5, 0.8, 1.5}, .brightStart = 2.5,
                              .brightEnd = 1.5, .brightFall = 0.5, .detuneCents = 14};
  static const Instrument softBass{.wave = Wave::Triangle, .envelope = {0.02, 1.5, 0.6, 0.6}};

  Sound song = Sound::loop(24 * beat);
  // Has to be as long as song: mixIn() would wrap a longer lead and leave the end of the loop
  // without one if it were shorter.
  Sound lead = Sound::loop(24 * beat);
  playLine(lead, {bell, 0.35, 0.1, 0.95}, melody, beat);
  // The echo repeats after a beat and a half, which is 1 s at this tempo, so the repeats land on
  // half beats.
  loopEcho(lead, 1.5 * beat, 0.35, 0.3);
  song.mixIn(lead);
  playChords(song, {harp, 0.12, -0.2}, chords, rolling, beat);
  // A legato of 1.0 holds the pad for the full three beats, where the default 0.92 would let go
  // early.
  playChords(song, {pad, 0.07, 0, 1.0}, chords, held, beat);
  playLine(song, {softBass, 0.4, 0, 0.95}, bass, beat);
  song.normalise(kThemePeakDb);
  return song;
}

// Lobby: a warm walk in F major with an electric piano, a flute-like lead and brushes.
Sound mainTheme() {
  // 100 beats a minute: 0.6 s to the beat and 19.2 s for the 32 beats.
  constexpr double beat = 60.0 / 100.0;
  // Eight bars of four beats, one to a row; the chords and the bass fill the same 32.
  static constexpr Step melody[] = {
      {"A4", 1},  {"C5", 1},  {"F5", 1.5}, {"E5", .5},             //
      {"E5", 1},  {"C5", 1},  {"A4", 2},                           //
      {"D5", .5}, {"F5", .5}, {"G5", 1},   {"F5", 1}, {"D5", 1},   //
      {"E5", 1.5}, {"D5", .5}, {"C5", 2},                          //
      {"A4", .5}, {"C5", .5}, {"F5", 1},   {"A5", 1.5}, {"G5", .5},  //
      {"F5", 1},  {"E5", .5}, {"D5", .5},  {"A4", 2},              //
      {"Bb4", 1}, {"D5", 1},  {"G5", 1},   {"F5", 1},              //
      {"E5", 1.5}, {"D5", .5}, {"C5", 1},  {"G4", 1},
  };
  static constexpr Chord chords[] = {
      {"F3 A3 C4 E4", 4}, {"E3 G3 A3 C4", 4}, {"F3 A3 Bb3 D4", 4}, {"E3 G3 Bb3 C4", 4},
      {"F3 A3 C4 E4", 4}, {"F3 A3 C4 D4", 4}, {"F3 A3 Bb3 D4", 4}, {"F3 G3 Bb3 C4", 4},
  };
  // The last beat of a bar often leads into the next one. The closing E2 lies a half step under
  // the F2 that opens the loop, so the line runs on through the repeat.
  static constexpr Step bass[] = {
      {"F2", 1.5},  {"F2", .5},  {"C3", 1}, {"G2", 1},   //
      {"A2", 1.5},  {"A2", .5},  {"E3", 1}, {"A2", 1},   //
      {"Bb1", 1.5}, {"Bb1", .5}, {"F2", 1}, {"B1", 1},   //
      {"C2", 1.5},  {"C2", .5},  {"G2", 1}, {"E2", 1},   //
      {"F2", 1.5},  {"F2", .5},  {"A2", 1}, {"C#2", 1},  //
      {"D2", 1.5},  {"D2", .5},  {"A2", 1}, {"C2", 1},   //
      {"Bb1", 1.5}, {"Bb1", .5}, {"F2", 1}, {"B1", 1},   //
      {"C2", 1.5},  {"C2", .5},  {"G2", 1}, {"E2", 1},
  };
  // The second and third strokes fall between the beats. Each one is let go before the next
  // starts, and the last is released before the bar is over.
  static constexpr Hit comping[] = {{0, 1.4}, {1.5, .9}, {2.5, 1.4}};
  static constexpr DrumHit brushes[] = {
      {0, Drum::Kick, 0.45},  {0, Drum::Hat, 0.05},    {.5, Drum::Hat, 0.11}, {1, Drum::Snare, 0.12},
      {1, Drum::Hat, 0.05},   {1.5, Drum::Hat, 0.11},  {2, Drum::Hat, 0.05},  {2.5, Drum::Kick, 0.3},
      {2.5, Drum::Hat, 0.11}, {3, Drum::Snare, 0.12},  {3, Drum::Hat, 0.05},  {3.5, Drum::Hat, 0.11},
  };
  static const Instrument keys{.wave = Wave::Triangle, .envelope = {0.004, 1.2, 0.3, 0.35}, .brightStart = 5,
                               .brightEnd = 2, .brightFall = 3, .overtone = 0.25, .overtoneRatio = 4.0,
                               .overtoneFall = 9.0};
  // No brightStart, so the triangle is left unfiltered; it is soft enough by itself. The slow 0.05
  // s attack gives a breath-like start.
  static const Instrument flute{.wave = Wave::Triangle, .envelope = {0.05, 0.4, 0.8, 0.25},
                                .vibratoSemitones = 0.12};
  static const Instrument roundBass{.wave = Wave::Saw, .envelope = {0.005, 0.6, 0.6, 0.1}, .brightStart = 2.5,
                                    .brightEnd = 1.2, .brightFall = 3};

  Sound song = Sound::loop(32 * beat);
  Sound lead = Sound::loop(32 * beat);
  playLine(lead, {flute, 0.3, 0.15, 0.95}, melody, beat);
  // Three quarters of a beat, 0.45 s here, puts the repeats between the beats, where they do not
  // cover the tune.
  loopEcho(lead, 0.75 * beat, 0.3, 0.22);
  song.mixIn(lead);
  playChords(song, {keys, 0.1, -0.1, 0.95}, chords, comping, beat);
  playLine(song, {roundBass, 0.35, 0, 0.85}, bass, beat);
  playDrums(song, brushes, 0, 8, 4, beat);
  song.normalise(kThemePeakDb);
  return song;
}

// Battle: a driving E minor run with a square lead, saw stabs, a pumping bass and drums.
Sound matchTheme() {
  // 140 beats a minute, so the 32 beats last about 13.7 s.
  constexpr double beat = 60.0 / 140.0;
  static constexpr Step melody[] = {
      {"E5", .5},  {"E5", .5},  {"G5", .5},  {"E5", .5}, {"B5", 1},  {"A5", .5}, {"G5", .5},  //
      {"F#5", 1},  {"G5", .5},  {"F#5", .5}, {"E5", 1},  {"B4", 1},                           //
      {"E5", .5},  {"G5", .5},  {"C6", 1},   {"B5", .5}, {"G5", .5}, {"E5", 1},               //
      {"F#5", .5}, {"A5", .5},  {"D6", 1},   {"C6", .5}, {"A5", .5}, {"F#5", 1},              //
      {"G5", 1.5}, {"F#5", .5}, {"E5", 1},   {"G5", 1},                                       //
      {"B5", 1},   {"A5", .5},  {"G5", .5},  {"F#5", 1}, {"E5", 1},                           //
      {"E5", .5},  {"F#5", .5}, {"G5", .5},  {"A5", .5}, {"B5", 1},  {"G5", 1},               //
      {"F#5", 1},  {"D#5", 1},  {"B4", 1},   {"D#5", .5}, {"F#5", .5},
  };
  // The last chord has three notes. Its fourth place stays 0, and playChords() passes over it.
  static constexpr Chord chords[] = {
      {"E3 G3 B3 E4", 4}, {"E3 G3 B3 E4", 4}, {"E3 G3 C4 E4", 4}, {"D3 F#3 A3 D4", 4},
      {"E3 G3 B3 E4", 4}, {"E3 G3 B3 E4", 4}, {"E3 G3 C4 E4", 4}, {"D#3 F#3 B3", 4},
  };
  // Single notes written as chords, so that playChords() can repeat a pattern on them; this is the
  // bass line.
  static constexpr Chord roots[] = {
      {"E2", 4}, {"E2", 4}, {"C2", 4}, {"D2", 4}, {"E2", 4}, {"E2", 4}, {"C2", 4}, {"B1", 4},
  };
  // Strokes at 0.75, 1.5, 2.5 and 3.5 fall off the beat and push against the steady bass.
  static constexpr Hit stabs[] = {{0, .4}, {.75, .4}, {1.5, .4}, {2.5, .4}, {3.5, .4}};
  // Jumps between the root and its octave every half beat: a bar on E2 plays E2 E3 E2 E3 and so
  // on. The tone must stay 0, as a root entry has no second note to play.
  static constexpr Hit pump[] = {{0, .5, 0, 0},   {.5, .5, 0, 1}, {1, .5, 0, 0},   {1.5, .5, 0, 1},
                                 {2, .5, 0, 0},   {2.5, .5, 0, 1}, {3, .5, 0, 0},  {3.5, .5, 0, 1}};
  static constexpr DrumHit groove[] = {
      {0, Drum::Kick, 0.9},   {0, Drum::Hat, 0.22},   {.5, Drum::Hat, 0.14}, {1, Drum::Snare, 0.6},
      {1, Drum::Hat, 0.22},   {1.5, Drum::Kick, 0.6}, {1.5, Drum::Hat, 0.14}, {2, Drum::Kick, 0.9},
      {2, Drum::Hat, 0.22},   {2.5, Drum::Hat, 0.14}, {3, Drum::Snare, 0.6}, {3, Drum::Hat, 0.22},
      {3.5, Drum::Hat, 0.14},
  };
  static constexpr DrumHit fill[] = {
      {0, Drum::Kick, 0.9},     {0, Drum::Hat, 0.22},    {.5, Drum::Hat, 0.14},   {1, Drum::Snare, 0.6},
      {1.5, Drum::Kick, 0.6},   {2, Drum::Kick, 0.9},    {2.5, Drum::Snare, 0.35}, {3, Drum::Snare, 0.5},
      {3.25, Drum::Snare, 0.4}, {3.5, Drum::Snare, 0.5}, {3.75, Drum::Snare, 0.6},
  };
  // The corner sinks from 8 to 3 times the pitch within a fraction of a second, which gives every
  // note a bright front and a milder body.
  static const Instrument square{.wave = Wave::Square, .envelope = {0.005, 0.25, 0.6, 0.08}, .brightStart = 8,
                                 .brightEnd = 3, .brightFall = 6, .vibratoSemitones = 0.1, .vibratoHz = 6.0};
  static const Instrument brass{.wave = Wave::Saw, .envelope = {0.003, 0.2, 0.4, 0.08}, .brightStart = 5,
                                .brightEnd = 2, .brightFall = 10, .detuneCents = 15};
  static const Instrument drive{.wave = Wave::Saw, .envelope = {0.003, 0.2, 0.7, 0.05}, .brightStart = 4,
                                .brightEnd = 1.5, .brightFall = 12};

  Sound song = Sound::loop(32 * beat);
  Sound lead = Sound::loop(32 * beat);
  // The low legato of 0.8 leaves room between notes, so the repeated E5s at the start are heard as
  // separate strokes.
  playLine(lead, {square, 0.2, 0.1, 0.8}, melody, beat);
  loopEcho(lead, 0.75 * beat, 0.3, 0.25);
  song.mixIn(lead);
  playChords(song, {brass, 0.08, -0.1, 1.0}, chords, stabs, beat);
  playChords(song, {drive, 0.3, 0, 0.9}, roots, pump, beat);
  playDrums(song, groove, 0, 7, 4, beat);
  // The fill has its own table and is played after the groove, to lead back to the start of the
  // loop.
  playDrums(song, fill, 7, 1, 4, beat);
  song.normalise(kThemePeakDb);
  return song;
}

// Any other theme: four slow pad chords, kept well below the tunes.
Sound quietLoop() {
  // 96 beats a minute: each chord lasts 2.5 s and the whole loop 10 s.
  constexpr double beat = 60.0 / 96.0;
  static constexpr Chord chords[] = {{"C3 E3 G3 B3", 4}, {"A2 C3 E3 G3", 4}, {"F2 A2 C3 E3", 4}, {"G2 B2 D3 E3", 4}};
  static constexpr Hit held[] = {{0, 4}};
  static const Instrument pad{.wave = Wave::Saw, .envelope = {1.0, 1.5, 0.8, 1.5}, .brightStart = 2,
                              .brightEnd = 1.2, .brightFall = 0.5, .detuneCents = 12};
  Sound song = Sound::loop(16 * beat);
  playChords(song, {pad, 0.1, 0, 1.0}, chords, held, beat);
  // Peaks at about 0.25 of full scale, against 0.89 for the tunes. The quietness has to come from
  // here: lowering the pad's gain would change nothing, since the scaling makes up for it.
  song.normalise(-12.0);
  return song;
}

}  // namespace

// Names are compared whole, and one without a tune here gets the pad loop instead of an error. A
// new theme needs both a builder and a line in this list.
Sound theme(const std::string& name) {
  if (name == "login_theme") return loginTheme();
  if (name == "main_theme") return mainTheme();
  if (name == "match_theme") return matchTheme();
  return quietLoop();
}

}  // namespace forge
