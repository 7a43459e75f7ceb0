/*
 * Finds a bus by id and scales it by the master: Music at 0.5 under Master at 0.5 gives 0.25.
 */
#include "platform/audio/AudioBuses.h"

AudioBus& AudioBuses::bus(AudioBusId id) {
  // This object is not const, so the cast only removes what the line itself added.
  return const_cast<AudioBus&>(static_cast<const AudioBuses&>(*this).bus(id));
}

const AudioBus& AudioBuses::bus(AudioBusId id) const {
  switch (id) {
    case AudioBusId::Music:
      return _music;
    case AudioBusId::Sfx:
      return _sfx;
    case AudioBusId::Master:
      break;
  }
  return _master;
}

double AudioBuses::gain(AudioBusId id) const {
  const double master = _master.linear();
  return id == AudioBusId::Master ? master : bus(id).linear() * master;
}
