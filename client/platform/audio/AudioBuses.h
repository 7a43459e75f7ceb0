#pragma once
// The mixer's three buses. "Music" and "Sfx" route into "Master", so a player on either
// is heard at its bus's gain times the master gain; a player on "Master" at the master gain.
#include "platform/audio/AudioBus.h"

enum class AudioBusId { Master, Music, Sfx };

class AudioBuses {
 public:
  AudioBus& bus(AudioBusId id);
  const AudioBus& bus(AudioBusId id) const;

  // The linear gain a player on that bus is heard at.
  double gain(AudioBusId id) const;

 private:
  AudioBus _master{QStringLiteral("Master")};
  AudioBus _music{QStringLiteral("Music")};
  AudioBus _sfx{QStringLiteral("Sfx")};
};
