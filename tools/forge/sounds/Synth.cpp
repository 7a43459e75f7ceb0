/*
 * Renders notes one sample at a time and adds them to a Sound. In play() the bent pitch drives the
 * oscillators, their output passes the low-pass, the overtone joins, and envelope, gain and pan
 * set the final level. All running state is local to the call, so notes do not influence one
 * another and may overlap freely.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace forge {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Smooths the jump of a saw or square edge so high notes do not alias into hiss.
double polyBlep(double phase, double step) {
  // Phase and step are in cycles, so the correction touches one sample on each side of the jump.
  // At 441 Hz the step is 0.01; phase 0.005 gives t = 0.5 and -0.25, which softens a square's 1 to
  // 0.75.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double oscillator(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Square: {
      // The square falls half a cycle after it rises, so that edge is corrected at a shifted phase
      // and with the opposite sign.
      const double half = std::fmod(phase + 0.5, 1.0);
      return (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, step) - polyBlep(half, step);
    }
    case Wave::Saw:
      return 2.0 * phase - 1.0 - polyBlep(phase, step);
  }
  return 0.0;
}

// Level at time t of a note held for length seconds; it reaches exactly zero at the end
// of the release, so no note ends on a click.
double envelopeAt(const Envelope& e, double t, double length) {
  auto held = [&e](double time) {
    // A floor of 2 ms keeps a very short attack from clicking.
    const double attack = std::max(e.attack, 0.002);
    if (time < attack) return time / attack;
    const double intoDecay = time - attack;
    if (e.decay <= 0.0) return e.sustain;
    // After the decay time e^-4, about 2%, of the way down to the sustain level is left.
    return e.sustain + (1.0 - e.sustain) * std::exp(-4.0 * intoDecay / e.decay);
  };
  if (t < length) return held(t);
  const double release = std::max(e.release, 0.005);
  const double x = std::min((t - length) / release, 1.0);
  // Fades from the level reached at let-go, so a note released during its attack does not jump.
  // Halfway through the release a quarter of that level is left.
  return held(length) * (1.0 - x) * (1.0 - x);
}

void advance(double& phase, double step) {
  phase += step;
  // Keeps the phase from 0 up to 1, the range the edge tests in polyBlep() rely on.
  phase -= std::floor(phase);
}

}  // namespace

double pitchOf(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

void play(Sound& out, const Instrument& ins, const Note& note) {
  const double rate = kSampleRate;
  // Must match the minimum release in envelopeAt(), or the note would be cut off before it reaches
  // zero.
  const double release = std::max(ins.envelope.release, 0.005);
  const auto first = static_cast<std::ptrdiff_t>(std::lround(note.start * rate));
  const auto count = static_cast<std::ptrdiff_t>(std::ceil((note.length + release) * rate));
  // 2400 is twice the 1200 cents of an octave: one oscillator goes up by half the detune and the
  // other down by half, so the pair stays centred on the pitch.
  const double detune = std::pow(2.0, ins.detuneCents / 2400.0);
  // Equal-power pan: the centre gives both sides 0.707, and full left gives 1 and 0.
  const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  const double toLeft = std::cos(angle), toRight = std::sin(angle);

  // The offset keeps a detuned pair from starting in step.
  double phaseA = 0.0, phaseB = 0.37, phaseOver = 0.0;
  double lowL[2] = {0.0, 0.0}, lowR[2] = {0.0, 0.0};
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    const double t = i / rate;
    // The glide is complete when the note is let go and stays there through the release. The lower
    // bound on the length avoids dividing by zero.
    const double bend = note.glide * std::min(t / std::max(note.length, 1e-3), 1.0) +
                        ins.vibratoSemitones * std::sin(kTwoPi * ins.vibratoHz * t) * std::min(t / 0.25, 1.0);
    const double hz = note.pitch * std::pow(2.0, bend / 12.0);

    double left, right;
    if (ins.detuneCents != 0.0) {
      const double a = oscillator(ins.wave, phaseA, hz * detune / rate);
      const double b = oscillator(ins.wave, phaseB, hz / detune / rate);
      advance(phaseA, hz * detune / rate);
      advance(phaseB, hz / detune / rate);
      // The weights add up to 0.5, so a detuned instrument is about half as loud as a plain one at
      // the same gain.
      left = 0.5 * (0.65 * a + 0.35 * b);
      right = 0.5 * (0.35 * a + 0.65 * b);
    } else {
      left = right = oscillator(ins.wave, phaseA, hz / rate);
      advance(phaseA, hz / rate);
    }

    if (ins.brightStart > 0.0) {
      const double multiple = ins.brightEnd + (ins.brightStart - ins.brightEnd) * std::exp(-ins.brightFall * t);
      // Capped at 19845 Hz, below half the sample rate. Two one-pole stages in a row follow, for a
      // steeper slope than one gives.
      const double corner = std::min(multiple * hz, 0.45 * rate);
      const double k = 1.0 - std::exp(-kTwoPi * corner / rate);
      lowL[0] += k * (left - lowL[0]);
      lowL[1] += k * (lowL[0] - lowL[1]);
      lowR[0] += k * (right - lowR[0]);
      lowR[1] += k * (lowR[0] - lowR[1]);
      left = lowL[1];
      right = lowR[1];
    }

    if (ins.overtone > 0.0) {
      // Added after the low-pass, so the filter does not dull it.
      const double over = ins.overtone * std::exp(-ins.overtoneFall * t) * std::sin(kTwoPi * phaseOver);
      advance(phaseOver, std::min(hz * ins.overtoneRatio, 0.45 * rate) / rate);
      left += over;
      right += over;
    }

    const double level = note.gain * envelopeAt(ins.envelope, t, note.length);
    out.add(first + i, static_cast<float>(left * level * toLeft), static_cast<float>(right * level * toRight));
  }
}

float Noise::next() {
  // A xorshift step. It would stay at zero for good if it started there, which is why the
  // constructor replaces a zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

}  // namespace forge
