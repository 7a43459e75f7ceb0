#pragma once
// Note tables written as note names ("F#5", "Bb3", "-" for a rest) and beats. Names are
// read at compile time, so a misspelt note fails the build instead of sounding wrong.
#include <array>
#include <stdexcept>

namespace forge {

// MIDI key of a name such as "C4" (60), "F#5" or "Bb2"; 0 for the rest "-".
consteval int keyOf(const char* name) {
  if (name[0] == '-' && name[1] == '\0') return 0;
  constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("note letter");
  int key = kSteps[name[0] - 'A'];
  int at = 1;
  if (name[at] == '#' || name[at] == 'b') key += name[at++] == '#' ? 1 : -1;
  if (name[at] < '0' || name[at] > '8' || name[at + 1] != '\0') throw std::invalid_argument("note octave");
  return key + 12 * (name[at] - '0' + 1);
}

// One note of a line: a key held for a number of beats.
struct Step {
  consteval Step(const char* note, double beats) : key(keyOf(note)), beats(beats) {}
  int key;
  double beats;
};

// A chord of up to four notes, named with spaces between them ("D3 F#3 A3 C#4").
struct Chord {
  consteval Chord(const char* notes, double beats) : beats(beats) {
    char name[4] = {};
    int used = 0, count = 0;
    for (const char* c = notes;; ++c) {
      if (*c == ' ' || *c == '\0') {
        if (used > 0) {
          if (count == static_cast<int>(keys.size())) throw std::invalid_argument("too many notes");
          name[used] = '\0';
          keys[count++] = keyOf(name);
          used = 0;
        }
        if (*c == '\0') break;
      } else {
        if (used == 3) throw std::invalid_argument("note name");
        name[used++] = *c;
      }
    }
  }
  std::array<int, 4> keys{};  // 0 for an unused place
  double beats;
};

// One stroke of a pattern that repeats under every chord: when it starts, how long it
// holds, which note of the chord it plays (-1 for all of them) and how many octaves up.
struct Hit {
  double beat;
  double beats;
  int tone = -1;
  int octave = 0;
};

}  // namespace forge
