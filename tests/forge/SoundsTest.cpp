// forgeSounds end to end: the files it writes, read back through libsndfile as the client
// reads them.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ForgeCatalog.h"
#include "sounds/Sounds.h"

namespace fs = std::filesystem;

namespace {

struct Decoded {
  SF_INFO info{};
  std::vector<float> samples;  // interleaved stereo
  bool opened = false;

  sf_count_t frames() const { return info.frames; }
  // Frame 3, channel 1 is sample 7. This holds only for two channels, which the format test
  // asserts.
  float at(sf_count_t frame, int channel) const { return samples[static_cast<std::size_t>(frame * 2 + channel)]; }
};

// Leaves opened false when the file can't be read. The frame count from the header sizes the
// buffer and is then replaced by the number of frames really read, so a file cut short shows up in
// its length.
Decoded decode(const fs::path& path) {
  Decoded d;
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &d.info);
  if (file == nullptr) return d;
  d.opened = true;
  d.samples.resize(static_cast<std::size_t>(d.info.frames * d.info.channels));
  d.info.frames = sf_readf_float(file, d.samples.data(), d.info.frames);
  sf_close(file);
  return d;
}

// A missing file gives an empty string, so callers must check for that before comparing.
std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Mixes names with a sound of their own, unheard ones that get a generic sound, and entries that
// must be skipped: a path, a number as name, no name, and bare text. Several entries leave out
// requireCheck and still get a file.
const char* kCatalog = R"([
  {"name": "login_theme", "requireCheck": true},
  {"name": "main_theme", "requireCheck": true},
  {"name": "match_theme", "requireCheck": true},
  {"name": "unheard_theme", "requireCheck": true},
  {"name": "../escaped", "requireCheck": true},
  {"name": "sfx_mouse_click", "requireCheck": false},
  {"name": 7},
  {"requireCheck": false},
  "sfx_loose_text",
  {"name": "sfx_mouse_over"}, {"name": "sfx_yahoo"}, {"name": "sfx_match_new_turn"},
  {"name": "sfx_match_turn_end"}, {"name": "sfx_skill_select"}, {"name": "sfx_win"}, {"name": "sfx_lose"},
  {"name": "sfx_unheard"}
])";

// One row for each file the catalog must give. The loops flag picks the expected format and
// decides whether the seam test or the silence test applies.
struct Expected {
  const char* file;
  bool loops;
  double minSeconds, maxSeconds;
  double minPeak, maxPeak;
};

// Every sound but the generic loop peaks near -1 dBFS (0.89); Vorbis moves peaks a little.
const Expected kExpected[] = {
    {"login_theme.ogg", true, 10, 20, 0.8, 0.95},
    {"main_theme.ogg", true, 10, 20, 0.8, 0.95},
    {"match_theme.ogg", true, 10, 20, 0.8, 0.95},
    {"unheard_theme.ogg", true, 10, 20, 0.05, 0.3},
    {"sfx_mouse_click.wav", false, 0.005, 0.15, 0.85, 0.9},
    {"sfx_mouse_over.wav", false, 0.005, 0.15, 0.85, 0.9},
    {"sfx_yahoo.wav", false, 0.3, 2.0, 0.85, 0.9},
    {"sfx_match_new_turn.wav", false, 0.2, 1.5, 0.85, 0.9},
    {"sfx_match_turn_end.wav", false, 0.2, 1.5, 0.85, 0.9},
    {"sfx_skill_select.wav", false, 0.05, 0.6, 0.85, 0.9},
    {"sfx_win.wav", false, 0.5, 3.0, 0.85, 0.9},
    {"sfx_lose.wav", false, 0.5, 3.0, 0.85, 0.9},
    {"sfx_unheard.wav", false, 0.05, 1.0, 0.85, 0.9},
};

// The sounds are forged once and shared by the tests, which only read them. A test that forges
// again must use another folder, or the listing of the out folder would change.
class ForgeSoundsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test runs at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("forge_sounds_test_" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "catalog");
    // The temporary stream closes at the end of this statement, so the catalog is complete on disk
    // before forgeSounds reads it.
    std::ofstream(root_ / "catalog" / "client_audio.json") << kCatalog;
    forge::forgeSounds(forge::ForgeCatalog{root_ / "catalog"}, root_ / "out");
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  static fs::path audio(const std::string& file) { return root_ / "out" / "client_audio" / file; }

  static fs::path root_;
};

fs::path ForgeSoundsTest::root_;

TEST_F(ForgeSoundsTest, EachNameGivesAReadableStereoFileOfItsKind) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.file);
    const Decoded d = decode(audio(e.file));
    ASSERT_TRUE(d.opened) << sf_strerror(nullptr);
    // The whole format value is compared, so both the container and the encoding inside it must
    // match.
    const int wanted = e.loops ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(d.info.format, wanted);
    EXPECT_EQ(d.info.samplerate, 44100);
    ASSERT_EQ(d.info.channels, 2);
    const double seconds = static_cast<double>(d.frames()) / d.info.samplerate;
    EXPECT_GE(seconds, e.minSeconds);
    EXPECT_LE(seconds, e.maxSeconds);
    float peak = 0.0f;
    for (float s : d.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GE(peak, e.minPeak);
    EXPECT_LE(peak, e.maxPeak);
  }
}

TEST_F(ForgeSoundsTest, NamesThatAreNotPlainFileNamesWriteNothing) {
  std::vector<std::string> written;
  // The walk also reports the client_audio folder itself, which is why the wanted list starts with
  // it. Directory order is not fixed, so both lists are sorted before comparing.
  for (const auto& entry : fs::recursive_directory_iterator(root_ / "out")) {
    written.push_back(fs::relative(entry.path(), root_ / "out").string());
  }
  std::sort(written.begin(), written.end());
  std::vector<std::string> wanted{"client_audio"};
  for (const Expected& e : kExpected) wanted.push_back("client_audio/" + std::string(e.file));
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(written, wanted);
  // From client_audio, the name ../escaped would lead one folder up, to this path.
  EXPECT_FALSE(fs::exists(root_ / "out" / "escaped.ogg"));
}

// A loop must wrap its tails onto its start: the jump from the last frame back to the first
// may be no larger than the steps the music itself takes around that point.
TEST_F(ForgeSoundsTest, LoopsJoinWithoutAClick) {
  for (const Expected& e : kExpected) {
    if (!e.loops) continue;
    SCOPED_TRACE(e.file);
    const Decoded d = decode(audio(e.file));
    // Enough frames to keep the two windows of 64 steps, one at each end, apart and within the
    // samples.
    ASSERT_GT(d.frames(), 256);
    for (int channel = 0; channel < 2; ++channel) {
      float nearSeam = 0.0f;
      for (sf_count_t i = 0; i < 64; ++i) {
        nearSeam = std::max(nearSeam, std::abs(d.at(i + 1, channel) - d.at(i, channel)));
        // Walks backwards from the last pair of frames: with 1000 frames, j runs from 998 down to
        // 935.
        const sf_count_t j = d.frames() - 2 - i;
        nearSeam = std::max(nearSeam, std::abs(d.at(j + 1, channel) - d.at(j, channel)));
      }
      const float seam = std::abs(d.at(0, channel) - d.at(d.frames() - 1, channel));
      // The limit follows the music: if the largest step nearby is 0.01, the seam may jump by
      // 0.022. The small constant keeps a nearly silent passage from failing on rounding.
      EXPECT_LE(seam, 2.0f * nearSeam + 0.002f) << "channel " << channel;
    }
  }
}

// Samples start and end at rest, so playing one never clicks.
TEST_F(ForgeSoundsTest, SamplesStartAndEndSilent) {
  for (const Expected& e : kExpected) {
    if (e.loops) continue;
    SCOPED_TRACE(e.file);
    const Decoded d = decode(audio(e.file));
    // Without a frame, the last-frame lookup below would index before the start of the samples.
    ASSERT_GT(d.frames(), 0);
    for (int channel = 0; channel < 2; ++channel) {
      EXPECT_LE(std::abs(d.at(0, channel)), 0.01f);
      EXPECT_LE(std::abs(d.at(d.frames() - 1, channel)), 0.01f);
    }
  }
}

// The pack is rebuilt on every build and clients compare file hashes, so the same catalog
// must give the same bytes, Ogg files included.
TEST_F(ForgeSoundsTest, SameCatalogGivesTheSameBytes) {
  const fs::path again = root_ / "again";
  forge::forgeSounds(forge::ForgeCatalog{root_ / "catalog"}, again);
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.file);
    const std::string first = bytesOf(audio(e.file));
    // Two missing files would both read as empty and compare equal, so the first must have
    // content.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, bytesOf(again / "client_audio" / e.file));
  }
}

// Each theme is its own Ogg stream: the serial, bytes 14 to 17 of the first page, differs
// between files.
TEST_F(ForgeSoundsTest, ThemesHaveTheirOwnStreamSerials) {
  std::vector<std::string> serials;
  for (const Expected& e : kExpected) {
    if (!e.loops) continue;
    const std::string bytes = bytesOf(audio(e.file));
    // The serial ends at byte 17, so at least 18 bytes are needed to take it whole.
    ASSERT_GE(bytes.size(), 18u) << e.file;
    ASSERT_EQ(bytes.substr(0, 4), "OggS") << e.file;
    serials.push_back(bytes.substr(14, 4));
  }
  std::sort(serials.begin(), serials.end());
  // Sorting puts equal serials side by side, so finding no equal neighbours proves that all of
  // them differ.
  EXPECT_EQ(std::adjacent_find(serials.begin(), serials.end()), serials.end());
}

}  // namespace
