/*
 * Decodes a sound held in memory through libsndfile and keeps the result as shared, immutable
 * samples. fromFile only reads the bytes and hands them to fromBytes, which opens them through the
 * memory callbacks, decodes block by block and converts everything at the end. Both report trouble
 * through a stream without samples that carries an error text, so callers check isNull() before
 * they rely on the sound.
 */
#include "platform/audio/SoundStream.h"

#include <sndfile.h>

#include <QFile>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/audio/MixerFormat.h"
#include "platform/audio/SampleConversion.h"

namespace {

// libsndfile reads the bytes through these callbacks, so a sound held in memory needs no file.
struct MemoryFile {
  // Refers to the caller's bytes without copying, so they must outlive the open sound handle;
  // fromBytes closes it before returning.
  const QByteArray& bytes;
  sf_count_t offset = 0;
};

sf_count_t memoryLength(void* user) { return static_cast<MemoryFile*>(user)->bytes.size(); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = file->offset;
  if (whence == SEEK_END) base = file->bytes.size();
  const sf_count_t target = base + offset;
  // The position just past the last byte is allowed, as a seek to the end lands there; a refused
  // seek leaves the offset unchanged.
  if (target < 0 || target > file->bytes.size()) return -1;
  file->offset = target;
  return file->offset;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  // Near the end the read comes up short: with 10 bytes left, a request for 64 gives 10 and the
  // next one gives 0.
  const sf_count_t n = std::clamp<sf_count_t>(file->bytes.size() - file->offset, 0, count);
  std::memcpy(out, file->bytes.constData() + file->offset, static_cast<std::size_t>(n));
  file->offset += n;
  return n;
}

// The sound is opened for reading only, so nothing is ever taken.
sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->offset; }

}  // namespace

SoundStream SoundStream::failure(QString error) {
  // The samples pointer stays null, which is what makes isNull() true.
  SoundStream stream;
  stream._error = std::move(error);
  return stream;
}

SoundStream SoundStream::fromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return failure(QStringLiteral("Could not open the sound \"%1\": %2").arg(path, file.errorString()));
  }
  SoundStream stream = fromBytes(file.readAll());
  // Puts the path in front of the decoder's message, which knows only bytes.
  if (stream.isNull()) stream._error = QStringLiteral("The sound \"%1\": %2").arg(path, stream._error);
  return stream;
}

SoundStream SoundStream::fromBytes(const QByteArray& bytes) {
  SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
  MemoryFile memory{bytes};
  SF_INFO info{};
  SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &memory);
  if (sound == nullptr) {
    // Without a handle, libsndfile gives the error of the failed open when asked with null.
    return failure(QStringLiteral("Could not decode the sound: %1").arg(QString::fromUtf8(sf_strerror(nullptr))));
  }
  if (info.channels < 1 || info.samplerate < 1) {
    sf_close(sound);
    return failure(QStringLiteral("Could not decode the sound: it has no channels or no sample rate."));
  }

  // The limit depends on the sound's own rate: 600 seconds at 48000 Hz are 28,800,000 frames.
  const auto maxFrames = static_cast<std::size_t>(kMaxSeconds * info.samplerate);
  const auto channels = static_cast<std::size_t>(info.channels);
  constexpr std::size_t kBlockFrames = 4096;
  std::vector<float> decoded;
  std::vector<float> block(kBlockFrames * channels);
  std::size_t frames = 0;
  QString error;
  for (;;) {
    const sf_count_t got = sf_readf_float(sound, block.data(), static_cast<sf_count_t>(kBlockFrames));
    if (got <= 0) break;
    frames += static_cast<std::size_t>(got);
    // Checked before the block is appended, so the decoded samples never grow past the limit; a
    // sound of exactly that length still passes.
    if (frames > maxFrames) {
      error = QStringLiteral("Could not decode the sound: it is longer than %1 seconds.").arg(kMaxSeconds);
      break;
    }
    // The last block is usually partly filled, so only the frames just read are copied.
    decoded.insert(decoded.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
  }
  // A damaged tail leaves the sound as far as it decoded; a sound with nothing readable fails.
  if (error.isEmpty() && frames == 0 && sf_error(sound) != SF_ERR_NO_ERROR) {
    error = QStringLiteral("Could not decode the sound: %1").arg(QString::fromUtf8(sf_strerror(sound)));
  }
  // The error text above needs the handle, so it is closed only now, on success and failure alike.
  sf_close(sound);
  if (!error.isEmpty()) return failure(error);

  SoundStream stream;
  // A sound that opens but holds no frames, without an error, becomes an empty stream that is not
  // null.
  stream._samples = std::make_shared<const std::vector<float>>(toMixerFormat(decoded, info.channels, info.samplerate));
  return stream;
}

// The span does not own the samples, so it is valid only while this stream or a copy of it still
// holds them.
std::span<const float> SoundStream::samples() const {
  if (_samples == nullptr) return {};
  return *_samples;
}

double SoundStream::seconds() const { return static_cast<double>(frames()) / mixer_format::kSampleRate; }
