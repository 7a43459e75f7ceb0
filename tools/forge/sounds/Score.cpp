/*
 * Turns tables of beats into timed notes for play(), counting in beats and converting to seconds
 * for each note.
 */
#include "sounds/Score.h"

namespace forge {

void playLine(Sound& out, const Voice& voice, std::span<const Step> steps, double beatSeconds) {
  double beat = 0.0;
  for (const Step& step : steps) {
    if (step.key != 0) {
      play(out, voice.instrument,
           {beat * beatSeconds, step.beats * voice.legato * beatSeconds, pitchOf(step.key), voice.gain, voice.pan});
    }
    // Rests move the beat on too. Legato shortens the held time but not this step, so the tempo
    // holds.
    beat += step.beats;
  }
}

void playChords(Sound& out, const Voice& voice, std::span<const Chord> chords, std::span<const Hit> pattern,
                double beatSeconds) {
  double beat = 0.0;
  for (const Chord& chord : chords) {
    for (const Hit& hit : pattern) {
      // Tests where the hit starts; one that begins in time may still ring past the chord's end.
      if (hit.beat >= chord.beats) continue;
      for (int i = 0; i < static_cast<int>(chord.keys.size()); ++i) {
        const int key = chord.keys[i];
        if (key == 0 || (hit.tone >= 0 && hit.tone != i)) continue;
        // Places 0 to 3 shift the pan by -0.225, -0.075, 0.075 and 0.225.
        const double pan = voice.pan + 0.15 * (i - 1.5);
        play(out, voice.instrument,
             {(beat + hit.beat) * beatSeconds, hit.beats * voice.legato * beatSeconds, pitchOf(key + 12 * hit.octave),
              voice.gain, pan});
      }
    }
    beat += chord.beats;
  }
}

}  // namespace forge
