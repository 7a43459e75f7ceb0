/*
 * Checks the volume arithmetic of the audio buses with tables of cases: converting between linear
 * values and decibels, storing a volume given in either form, and multiplying a bus by the master.
 * Silence is the pair 0.0 and minus infinity dB throughout, and it is compared exactly where other
 * values get a tolerance.
 */
#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioBuses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(AudioBusTest, VolumeInDecibelsIsTwentyTimesTheLogOfTheLinearValue) {
  struct Case {
    double linear;
    double volumeDb;
  };
  // Each row is read both ways: 20 * log10(0.5) is -6.0206, and 10^(-20 / 20) is 0.1.
  const Case cases[] = {{1.0, 0.0}, {0.5, -6.0206}, {0.1, -20.0}, {0.3, -10.4576}, {2.0, 6.0206}, {0.0, -kInf}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linear);
    // The difference of two infinities is NaN, so a tolerance says nothing about them.
    if (std::isinf(c.volumeDb)) {
      EXPECT_EQ(volumeDbFromLinear(c.linear), c.volumeDb);
      EXPECT_EQ(linearFromVolumeDb(c.volumeDb), 0.0);
    } else {
      EXPECT_NEAR(volumeDbFromLinear(c.linear), c.volumeDb, 1e-4);
      EXPECT_NEAR(linearFromVolumeDb(c.volumeDb), c.linear, 1e-4);
    }
  }
}

TEST(AudioBusTest, ABusKeepsBothFormsAndTakesNothingBelowSilence) {
  struct Case {
    bool setInDb;
    double value;
    double linear;
    double volumeDb;
  };
  // Negative linear values and NaN in either form end as silence. NaN needs its own rows because
  // every ordering comparison with it is false, so a plain "less than zero" test would let it
  // through.
  const Case cases[] = {
      {false, 0.5, 0.5, -6.0206},       {true, -20.0, 0.1, -20.0},
      {false, 0.0, 0.0, -kInf},         {true, -kInf, 0.0, -kInf},
      {false, -0.25, 0.0, -kInf},       {false, std::nan(""), 0.0, -kInf},
      {true, std::nan(""), 0.0, -kInf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.setInDb ? "dB " : "linear ") << c.value);
    AudioBus bus(QStringLiteral("Music"));
    if (c.setInDb) {
      bus.setVolumeDb(c.value);
    } else {
      bus.setLinear(c.value);
    }
    EXPECT_NEAR(bus.linear(), c.linear, 1e-6);
    if (std::isinf(c.volumeDb)) {
      EXPECT_EQ(bus.volumeDb(), c.volumeDb);
    } else {
      EXPECT_NEAR(bus.volumeDb(), c.volumeDb, 1e-4);
    }
  }
}

TEST(AudioBusTest, MusicAndEffectsAreHeardThroughTheMaster) {
  struct Case {
    AudioBusId bus;
    double master, music, sfx;
    double gain;
  };
  // Music at 0.5 under a master of 0.3 gives 0.15. The master's own gain stays 0.3, not 0.09, and
  // the music volume does not touch Sfx.
  const Case cases[] = {
      {AudioBusId::Master, 0.3, 0.5, 1.0, 0.3}, {AudioBusId::Music, 0.3, 0.5, 1.0, 0.15},
      {AudioBusId::Sfx, 0.3, 0.5, 1.0, 0.3},    {AudioBusId::Sfx, 0.5, 0.5, 0.5, 0.25},
      {AudioBusId::Music, 0.0, 1.0, 1.0, 0.0},  {AudioBusId::Music, 1.0, 0.0, 1.0, 0.0},
      {AudioBusId::Sfx, 1.0, 1.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.bus) << " " << c.master << " " << c.music << " " << c.sfx);
    AudioBuses buses;
    buses.bus(AudioBusId::Master).setLinear(c.master);
    buses.bus(AudioBusId::Music).setLinear(c.music);
    buses.bus(AudioBusId::Sfx).setLinear(c.sfx);
    EXPECT_NEAR(buses.gain(c.bus), c.gain, 1e-12);
  }
}

TEST(AudioBusTest, TheBusesBearTheirNames) {
  // A new set already holds all three buses, and they can be read through a const object.
  const AudioBuses buses;
  EXPECT_EQ(buses.bus(AudioBusId::Master).name(), "Master");
  EXPECT_EQ(buses.bus(AudioBusId::Music).name(), "Music");
  EXPECT_EQ(buses.bus(AudioBusId::Sfx).name(), "Sfx");
}

}  // namespace
