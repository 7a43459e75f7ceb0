/*
 * Turns frames into one Theora stream inside Ogg pages, all in memory. Limits are checked before
 * an encoder exists; then the header packets go out, and each frame is converted to Y, Cb and Cr
 * planes and handed to the encoder with a repeat count. Every packet passes through one writer,
 * which gathers the finished pages in order. One set of planes is reused for all frames, so they
 * must share the first one's size.
 */
#include "server/core/pictures/TheoraEncoding.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace server::pictures {
namespace {

// Theora codes whole blocks of 16 × 16; the picture is the top-left part of the frame.
constexpr int kBlock = 16;
constexpr int kQuality = 48;
// Keyframes are at most 2^6 = 64 frames apart, which makes the longest run 63.
constexpr int kKeyframeShift = 6;
// A frame and its repeats, kept below the keyframe interval.
constexpr int kMostFramesPerRun = (1 << kKeyframeShift) - 1;

// A delay of 10 hundredths covers 2.5 video frames and rounds to 3; a delay of 1 covers 0.25 and
// is raised to 1.
int videoFrames(const Frame& frame) {
  return std::max(1, static_cast<int>(std::lround(frame.centiseconds * kVideoFramesPerSecond / 100.0)));
}

unsigned char clamped(double value) { return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L)); }

// ITU-R BT.601 in video range, chroma averaged over each 2 × 2 square (4:2:0).
class Planes {
 public:
  // Luma 16 with chroma 128 is black in video range, so the padding around the picture is black.
  // The sizes are multiples of 16, which makes the halved chroma planes exact.
  Planes(int frameWidth, int frameHeight)
      : width_(frameWidth), height_(frameHeight),
        y_(std::size_t(frameWidth) * frameHeight, 16),
        cb_(std::size_t(frameWidth / 2) * (frameHeight / 2), 128),
        cr_(cb_) {}

  // Writes only the raster's own area and leaves the padding alone. The raster must not be larger
  // than the planes.
  void fill(const Raster& raster) {
    std::vector<double> cbSum(cb_.size()), crSum(cr_.size());
    std::vector<int> counts(cb_.size());
    for (int y = 0; y < raster.height; ++y) {
      for (int x = 0; x < raster.width; ++x) {
        const unsigned char* pixel = &raster.rgba[(std::size_t(y) * raster.width + x) * 4];
        const double alpha = pixel[3] / 255.0;
        // Scaling by alpha blends the pixel over black.
        const double r = pixel[0] * alpha, g = pixel[1] * alpha, b = pixel[2] * alpha;
        // White adds 65.481 + 128.553 + 24.966 = 219 to the 16 and gives 235; black stays at 16.
        y_[std::size_t(y) * width_ + x] = clamped(16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255);
        // Four pixels share a chroma cell: columns 2 and 3 of rows 0 and 1 all fall in cell 1.
        const std::size_t c = std::size_t(y / 2) * (width_ / 2) + x / 2;
        cbSum[c] += 128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255;
        crSum[c] += 128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255;
        ++counts[c];
      }
    }
    for (std::size_t c = 0; c < counts.size(); ++c) {
      // Cells without a pixel are padding and keep 128. With an odd width or height an edge cell
      // holds one or two pixels, which is why the sums are divided by the count and not by 4.
      if (counts[c] == 0) continue;
      cb_[c] = clamped(cbSum[c] / counts[c]);
      cr_[c] = clamped(crSum[c] / counts[c]);
    }
  }

  // The buffer only points into these planes, so they must outlive its use by the encoder.
  void describe(th_ycbcr_buffer buffer) {
    buffer[0] = {width_, height_, width_, y_.data()};
    buffer[1] = {width_ / 2, height_ / 2, width_ / 2, cb_.data()};
    buffer[2] = {width_ / 2, height_ / 2, width_ / 2, cr_.data()};
  }

 private:
  int width_, height_;
  std::vector<unsigned char> y_, cb_, cr_;
};

struct EncoderFree {
  void operator()(th_enc_ctx* encoder) const { th_encode_free(encoder); }
};

class OggWriter {
 public:
  // The file holds a single stream, so a fixed serial number is enough.
  OggWriter() { ogg_stream_init(&stream_, 1); }
  ~OggWriter() { ogg_stream_clear(&stream_); }
  OggWriter(const OggWriter&) = delete;
  OggWriter& operator=(const OggWriter&) = delete;

  // libogg copies the packet's data, so the caller may fill the same packet again.
  void add(ogg_packet& packet) { ogg_stream_packetin(&stream_, &packet); }
  // Full pages only; flush: everything, on a page of its own.
  void write(bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream_, &page) : ogg_stream_pageout(&stream_, &page)) {
      bytes_.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
      bytes_.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }
  }
  std::string take() { return std::move(bytes_); }

 private:
  ogg_stream_state stream_{};
  std::string bytes_;
};

}  // namespace

std::optional<std::string> encodeOgv(const std::vector<Frame>& frames) {
  if (frames.empty()) return std::nullopt;
  long long total = 0;
  for (const Frame& frame : frames) total += videoFrames(frame);
  if (total > kMostVideoFrames) return std::nullopt;

  const int width = frames.front().raster.width;
  const int height = frames.front().raster.height;
  if (width > kMostVideoSide || height > kMostVideoSide) return std::nullopt;
  th_info info;
  th_info_init(&info);
  // Rounded up to whole blocks: a width of 100 gives 112.
  info.frame_width = static_cast<ogg_uint32_t>((width + kBlock - 1) / kBlock * kBlock);
  info.frame_height = static_cast<ogg_uint32_t>((height + kBlock - 1) / kBlock * kBlock);
  info.pic_width = static_cast<ogg_uint32_t>(width);
  info.pic_height = static_cast<ogg_uint32_t>(height);
  info.pic_x = 0;
  info.pic_y = 0;
  info.fps_numerator = kVideoFramesPerSecond;
  info.fps_denominator = 1;
  info.aspect_numerator = 1;
  info.aspect_denominator = 1;
  info.colorspace = TH_CS_UNSPECIFIED;
  info.pixel_fmt = TH_PF_420;
  info.quality = kQuality;
  info.keyframe_granule_shift = kKeyframeShift;
  const std::unique_ptr<th_enc_ctx, EncoderFree> encoder(th_encode_alloc(&info));
  Planes planes(static_cast<int>(info.frame_width), static_cast<int>(info.frame_height));
  // Clearing wipes the frame size, so the planes are made first.
  th_info_clear(&info);
  if (!encoder) return std::nullopt;

  OggWriter ogg;
  th_comment comment;
  th_comment_init(&comment);
  ogg_packet packet;
  bool first = true;
  while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) {
    ogg.add(packet);
    // The first header opens the stream on a page of its own.
    if (first) ogg.write(true);
    first = false;
  }
  th_comment_clear(&comment);
  // The remaining headers are flushed so that video data begins on a fresh page, as Ogg Theora
  // requires.
  ogg.write(true);

  for (std::size_t i = 0; i < frames.size(); ++i) {
    planes.fill(frames[i].raster);
    // A run of repeats ends before the next keyframe is due, so a long hold is sent in parts.
    for (int held = videoFrames(frames[i]); held > 0; held -= kMostFramesPerRun) {
      // The count leaves out the frame itself: a hold of 75 video frames goes out as 62 repeats,
      // then as 11.
      int repeats = std::min(held, kMostFramesPerRun) - 1;
      th_ycbcr_buffer buffer;
      planes.describe(buffer);
      // The count applies to the next frame submitted, so it is set before each one.
      if (th_encode_ctl(encoder.get(), TH_ENCCTL_SET_DUP_COUNT, &repeats, sizeof repeats) != 0) return std::nullopt;
      if (th_encode_ycbcr_in(encoder.get(), buffer) != 0) return std::nullopt;
      // Only the final part of the final frame ends the stream.
      const int last = i + 1 == frames.size() && held <= kMostFramesPerRun ? 1 : 0;
      while (th_encode_packetout(encoder.get(), last, &packet) > 0) {
        ogg.add(packet);
        ogg.write(false);
      }
    }
  }
  ogg.write(true);
  return ogg.take();
}

}  // namespace server::pictures
