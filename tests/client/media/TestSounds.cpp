/*
 * Builds little-endian WAV bytes in memory; the steady form fills a single channel with one value
 * and hands it to the general writer.
 */
#include "TestSounds.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>
#include <cstdint>

QByteArray makeWav(int channels, int sampleRate, const std::vector<float>& interleaved) {
  const auto dataBytes = static_cast<quint32>(interleaved.size() * sizeof(std::int16_t));
  QByteArray wav;
  QDataStream out(&wav, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36.
  out << quint32(36 + dataBytes);
  out.writeRawData("WAVEfmt ", 8);
  out << quint32(16) << quint16(1) << quint16(channels) << quint32(sampleRate)
      << quint32(sampleRate * channels * 2) << quint16(channels * 2) << quint16(16);
  out.writeRawData("data", 4);
  out << dataBytes;
  // -1 becomes -32768; 1.0 would become 32768, which qint16 cannot hold.
  for (const float sample : interleaved) out << static_cast<qint16>(std::lround(sample * 32768.0f));
  return wav;
}

QByteArray makeSteadyWav(int sampleRate, int frames, float value) {
  return makeWav(1, sampleRate, std::vector<float>(static_cast<std::size_t>(frames), value));
}
