/*
 * Renders the mixer's next frames into a reused float buffer on each read, then copies them out as
 * floats or as 16-bit integers.
 */
#include "platform/audio/MixerDevice.h"

#include <cstdint>
#include <cstring>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/MixerFormat.h"

MixerDevice::MixerDevice(AudioMixer& mixer, QAudioFormat::SampleFormat format, QObject* parent)
    : QIODevice(parent), _mixer(mixer), _format(format) {}

qint64 MixerDevice::bytesAvailable() const { return (qint64{1} << 30) + QIODevice::bytesAvailable(); }

qint64 MixerDevice::readData(char* data, qint64 maxSize) {
  const qint64 sampleBytes = _format == QAudioFormat::Float ? qint64{sizeof(float)} : qint64{sizeof(std::int16_t)};
  // Only whole frames are rendered: 1023 bytes of 16-bit stereo hold 255 frames, so 1020 bytes are
  // returned.
  const auto frames = static_cast<std::size_t>(maxSize / (sampleBytes * mixer_format::kChannels));
  _mix.resize(frames * mixer_format::kChannels);
  _mixer.render(_mix);
  if (_format == QAudioFormat::Float) {
    std::memcpy(data, _mix.data(), _mix.size() * sizeof(float));
  } else {
    for (std::size_t i = 0; i < _mix.size(); ++i) {
      // The mix is already clipped to [-1, 1], so the product fits 16 bits; the cast drops the
      // fraction, so 0.5 becomes 16383.
      const auto sample = static_cast<std::int16_t>(_mix[i] * 32767.0f);
      std::memcpy(data + i * sizeof(sample), &sample, sizeof(sample));
    }
  }
  return static_cast<qint64>(_mix.size()) * sampleBytes;
}

qint64 MixerDevice::writeData(const char*, qint64) { return -1; }
