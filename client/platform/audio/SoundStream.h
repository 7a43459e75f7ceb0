#pragma once
// A sound decoded in full (WAV, Ogg Vorbis and whatever else libsndfile reads) into the
// mixer's format. Copies share the samples. A sound that cannot be read is a null stream
// that says why.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

class SoundStream {
 public:
  // The longest sound decoded, so no file can make the client allocate without bound.
  static constexpr double kMaxSeconds = 600.0;

  SoundStream() = default;

  static SoundStream fromFile(const QString& path);
  static SoundStream fromBytes(const QByteArray& bytes);

  bool isNull() const { return _samples == nullptr; }
  const QString& error() const { return _error; }

  // Interleaved stereo float frames at the mixer's rate.
  std::span<const float> samples() const;
  std::size_t frames() const { return samples().size() / 2; }
  double seconds() const;

 private:
  static SoundStream failure(QString error);

  std::shared_ptr<const std::vector<float>> _samples;
  QString _error;
};
