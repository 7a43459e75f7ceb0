/*
 * Converts between linear gain and decibels, where a gain of 0.5 is about -6 dB.
 */
#include "platform/audio/AudioBus.h"

#include <cmath>
#include <limits>

double volumeDbFromLinear(double linear) {
  // NaN fails every comparison, so the negated test sends it to silence too.
  if (!(linear > 0.0)) return -std::numeric_limits<double>::infinity();
  return 20.0 * std::log10(linear);
}

double linearFromVolumeDb(double volumeDb) {
  if (std::isnan(volumeDb)) return 0.0;
  return std::pow(10.0, volumeDb / 20.0);
}

void AudioBus::setLinear(double linear) { _linear = linear > 0.0 ? linear : 0.0; }
