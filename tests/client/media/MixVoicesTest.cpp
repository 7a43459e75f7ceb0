/*
 * Checks how voices are mixed into an interleaved stereo buffer, and how they move on when nothing
 * is written. One table of cases serves both: each case is turned into fresh voices, run through
 * mixVoices or advanceVoices, and compared by position and end, so the two cannot drift apart.
 * Positions count frames, while the sample vectors hold two floats per frame.
 */
#include "platform/audio/MixVoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first four fields set a voice up, the last two say how the mix must leave it. The brace
// lists in mixCases() depend on this order.
struct VoiceCase {
  std::vector<float> samples;  // interleaved stereo
  float gain = 1.0f;
  bool loop = false;
  std::size_t start = 0;
  // After the mix:
  std::size_t position = 0;
  // True as soon as the last frame is used, even if the buffer ends there too: two frames into a
  // two-frame buffer give position 2 and true.
  bool ended = false;
};

struct MixCase {
  std::string name;
  std::vector<VoiceCase> voices;
  // Its size also sets how long the mix is.
  std::vector<float> out;  // what the mix writes, interleaved stereo
};

// Built on the first call and kept until exit, so the samples outlive the voices made from them.
// In the looping case five frames from frame 1 of 2 leave the position at 2, not 0: the wrap waits
// until another frame is wanted.
const std::vector<MixCase>& mixCases() {
  static const std::vector<MixCase> cases = {
      {"nothing playing is silence", {}, {0, 0, 0, 0}},
      {"one voice at full gain",
       {{{0.25f, -0.25f, 0.5f, -0.5f}, 1.0f, false, 0, 2, true}},
       {0.25f, -0.25f, 0.5f, -0.5f}},
      {"two voices summed with their gains",
       {{{0.5f, 0.5f, 0.5f, 0.5f}, 0.5f, false, 0, 2, true}, {{0.25f, -0.5f, 0.25f, -0.5f}, 1.0f, false, 0, 2, true}},
       {0.5f, -0.25f, 0.5f, -0.25f}},
      {"a sum past full scale is clipped both ways",
       {{{0.75f, -0.75f}, 1.0f, false, 0, 1, true}, {{0.5f, -0.5f}, 1.0f, false, 0, 1, true}},
       {1.0f, -1.0f}},
      {"a bus at zero silences its voice",
       {{{0.5f, 0.5f}, 0.0f, false, 0, 1, true}, {{0.25f, 0.25f}, 1.0f, false, 0, 1, true}},
       {0.25f, 0.25f}},
      {"a short sound ends inside the buffer and leaves silence",
       {{{0.5f, 0.5f}, 1.0f, false, 0, 1, true}},
       {0.5f, 0.5f, 0, 0, 0, 0}},
      {"a longer sound stops where the buffer does",
       {{{0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f}, 1.0f, false, 0, 2, false}},
       {0.1f, 0.1f, 0.2f, 0.2f}},
      {"a sound goes on from where it was",
       {{{0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f}, 1.0f, false, 2, 3, true}},
       {0.3f, 0.3f, 0, 0}},
      {"a looping sound starts again from its first frame",
       {{{0.1f, 0.1f, 0.2f, 0.2f}, 1.0f, true, 1, 2, false}},
       {0.2f, 0.2f, 0.1f, 0.1f, 0.2f, 0.2f, 0.1f, 0.1f, 0.2f, 0.2f}},
      {"an empty sound ends at once, looping or not",
       {{{}, 1.0f, true, 0, 0, true}, {{}, 1.0f, false, 0, 0, true}},
       {0, 0}},
  };
  return cases;
}

std::vector<MixVoice> voicesOf(const MixCase& c) {
  std::vector<MixVoice> voices;
  // MixVoice takes the position before the gain, unlike VoiceCase, so the fields are reordered
  // here.
  for (const VoiceCase& v : c.voices) voices.push_back(MixVoice{v.samples, v.start, v.gain, v.loop, false});
  return voices;
}

// Matches voices by index, so an ended voice must be flagged and left in its place, not removed.
void expectMovedOn(const MixCase& c, const std::vector<MixVoice>& voices) {
  for (std::size_t i = 0; i < voices.size(); ++i) {
    EXPECT_EQ(voices[i].position, c.voices[i].position) << "voice " << i;
    EXPECT_EQ(voices[i].ended, c.voices[i].ended) << "voice " << i;
  }
}

TEST(MixVoicesTest, VoicesAreSummedAtTheirGainsAndClipped) {
  for (const MixCase& c : mixCases()) {
    SCOPED_TRACE(c.name);
    std::vector<MixVoice> voices = voicesOf(c);
    // Filled with 9 so that samples left unwritten, or added to instead of replaced, would show.
    std::vector<float> out(c.out.size(), 9.0f);
    mixVoices(out, voices);
    ASSERT_EQ(out.size(), c.out.size());
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], c.out[i]) << "sample " << i;
    expectMovedOn(c, voices);
  }
}

// Where nobody hears, voices move on and end exactly as a mix of the same length moves them.
TEST(MixVoicesTest, AdvancingMovesVoicesAsMixingDoes) {
  for (const MixCase& c : mixCases()) {
    SCOPED_TRACE(c.name);
    std::vector<MixVoice> voices = voicesOf(c);
    advanceVoices(c.out.size() / 2, voices);
    expectMovedOn(c, voices);
  }
}

TEST(MixVoicesTest, ALoopingVoiceAdvancedForManyPassesLandsWhereItShould) {
  const std::vector<float> sound(2 * 441, 0.5f);
  std::vector<MixVoice> voices{MixVoice{sound, 100, 1.0f, true, false}};
  // 26,460,000 frames are exactly 60,000 passes of 441, so only the 41 extra frames count and the
  // voice lands on 141.
  advanceVoices(10 * 60 * 44100 + 41, voices);  // ten minutes and 41 frames
  EXPECT_EQ(voices[0].position, (100 + 10 * 60 * 44100 + 41) % 441);
  EXPECT_FALSE(voices[0].ended);
}

}  // namespace
