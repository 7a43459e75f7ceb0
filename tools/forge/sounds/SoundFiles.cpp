/*
 * Writes a finished sound to disk, as 16-bit WAV through libsndfile or as Ogg Vorbis through
 * libvorbis and libogg. The Ogg path is a chain: frames go into the encoder in small blocks, come
 * out as packets, are gathered into pages and are then written. VorbisStream owns the state of
 * that chain and must be started before anything is encoded. Errors travel back as text, with an
 * empty text for success.
 */
#include "sounds/SoundFiles.h"

#include <ogg/ogg.h>
#include <sndfile.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace forge {
namespace {

// libsndfile's default Vorbis quality, about 128 kbit/s for 44.1 kHz stereo.
constexpr float kVorbisQuality = 0.4f;
// Feeding the encoder in short blocks keeps its input buffer small instead of making it hold a
// whole theme.
constexpr std::size_t kBlockFrames = 1024;

std::string writeWav(const std::filesystem::path& path, const Sound& sound) {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return sf_strerror(nullptr);

  // libsndfile takes the channels interleaved, left then right, while Sound keeps them apart.
  std::vector<float> frames(sound.frames() * 2);
  for (std::size_t i = 0; i < sound.frames(); ++i) {
    frames[2 * i] = sound.left[i];
    frames[2 * i + 1] = sound.right[i];
  }
  const auto wanted = static_cast<sf_count_t>(sound.frames());
  std::string error;
  // This call counts frames, not single values, so it is compared with frames() and not with the
  // doubled size.
  if (sf_writef_float(file, frames.data(), wanted) != wanted) error = sf_strerror(file);
  // Closing finishes the file and can fail by itself; an earlier write error is kept as the more
  // useful reason.
  if (sf_close(file) != 0 && error.empty()) error = "could not finish the file";
  return error;
}

// FNV-1a of the file name without its extension, so a sound keeps its Ogg stream serial
// from build to build.
int streamSerial(const std::filesystem::path& path) {
  std::uint32_t hash = 2166136261u;
  // Unsigned bytes keep characters above 127 from being sign-extended into the hash.
  for (const unsigned char c : path.stem().string()) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

// The libvorbis and libogg state of one stereo stream.
struct VorbisStream {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state ogg;
  bool started = false;

  VorbisStream() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~VorbisStream() {
    // The three states below are set up in start(), so they may be cleared only after it
    // succeeded. They go in reverse order, and info goes last because the encoder state refers to
    // it.
    if (started) {
      ogg_stream_clear(&ogg);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // The library states hold pointers to one another and to their own memory, so a copy would free
  // that memory twice.
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  bool start(int serial) {
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, kVorbisQuality) != 0) return false;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&ogg, serial);
    started = true;
    return true;
  }
};

void writePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

std::string writeOgg(const std::filesystem::path& path, const Sound& sound) {
  VorbisStream stream;
  // Started before the file is opened, so a refused encoder setup does not truncate an existing
  // file.
  if (!stream.start(streamSerial(path))) return "libvorbis cannot encode 44.1 kHz stereo";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot open the file for writing";

  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&stream.dsp, &stream.comment, &id, &comments, &codebooks);
  // Vorbis requires these three headers in this order, ahead of any audio.
  ogg_stream_packetin(&stream.ogg, &id);
  ogg_stream_packetin(&stream.ogg, &comments);
  ogg_stream_packetin(&stream.ogg, &codebooks);
  ogg_page page;
  // Audio starts on a page of its own, after the three headers.
  while (ogg_stream_flush(&stream.ogg, &page) != 0) writePage(out, page);

  // Drains whatever the encoder can deliver so far. Packets collect in the Ogg stream, and
  // pageout, unlike the flush above, gives out a page once enough data has gathered or the stream
  // ends.
  const auto encodeReadyBlocks = [&] {
    while (vorbis_analysis_blockout(&stream.dsp, &stream.block) == 1) {
      vorbis_analysis(&stream.block, nullptr);
      vorbis_bitrate_addblock(&stream.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&stream.dsp, &packet) == 1) {
        ogg_stream_packetin(&stream.ogg, &packet);
        while (ogg_stream_pageout(&stream.ogg, &page) != 0) writePage(out, page);
      }
    }
  };
  for (std::size_t done = 0; done < sound.frames(); done += kBlockFrames) {
    // The last block may be short: a 16 s theme has 705600 frames, which is 689 full blocks and
    // one of 64.
    const std::size_t count = std::min(kBlockFrames, sound.frames() - done);
    float** buffer = vorbis_analysis_buffer(&stream.dsp, static_cast<int>(count));
    std::copy_n(sound.left.begin() + static_cast<std::ptrdiff_t>(done), count, buffer[0]);
    std::copy_n(sound.right.begin() + static_cast<std::ptrdiff_t>(done), count, buffer[1]);
    vorbis_analysis_wrote(&stream.dsp, static_cast<int>(count));
    encodeReadyBlocks();
  }
  // Zero frames mark the end; the last page goes out with the end-of-stream packet.
  vorbis_analysis_wrote(&stream.dsp, 0);
  // The encoder still holds its last blocks until they are drained here.
  encodeReadyBlocks();

  // Closing flushes the buffered bytes before the test. A failed write earlier on leaves the
  // stream in its failed state, so this one test covers every page.
  out.close();
  return out ? "" : "could not write the file";
}

}  // namespace

std::string writeSound(const std::filesystem::path& path, const Sound& sound, SoundFormat format) {
  return format == SoundFormat::Wav16 ? writeWav(path, sound) : writeOgg(path, sound);
}

}  // namespace forge
