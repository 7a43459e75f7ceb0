/*
 * Decodes a GIF held in memory into full-canvas RGBA frames with giflib. decodeGif walks the
 * records in file order: a graphics control extension sets how the next image is drawn, and an
 * image is painted row by row onto one shared Canvas, copied out as a frame and then disposed of.
 * A damaged or truncated file, or one over the pixel limit, gives nothing at all, even when
 * earlier frames were read.
 */
#include "server/core/pictures/GifDecoding.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace server::pictures {
namespace {

// In hundredths of a second, as GIF counts delays; it replaces delays of 0 and 1.
constexpr int kShortestDelay = 10;

// The input and how far it has been read. It only views the bytes, so they must outlive the
// decoding.
struct Source {
  std::string_view bytes;
  std::size_t at = 0;
};

// giflib's read callback. Near the end it copies what is left and returns the smaller count, which
// giflib takes as a failed read.
int readSource(GifFileType* gif, GifByteType* into, int count) {
  auto& source = *static_cast<Source*>(gif->UserData);
  const std::size_t taken = std::min<std::size_t>(static_cast<std::size_t>(count), source.bytes.size() - source.at);
  std::memcpy(into, source.bytes.data() + source.at, taken);
  source.at += taken;
  return static_cast<int>(taken);
}

struct Closer {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, Closer>;

// The rows of an image in the order they are stored: interlaced images in four passes.
std::vector<int> rowOrder(int height, bool interlaced) {
  // For an interlaced image of height 10 the passes give 0 8, then 4, then 2 6, then 1 3 5 7 9.
  // Every row occurs once.
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  constexpr int kStart[] = {0, 4, 2, 1};
  constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
  }
  return rows;
}

// The picture as it builds up over the images. It starts with all bytes zero, which is fully
// transparent, and keeps four bytes per pixel, row after row.
class Canvas {
 public:
  Canvas(int width, int height) : raster_{width, height, std::vector<unsigned char>(std::size_t(width) * height * 4)} {}

  const Raster& raster() const { return raster_; }
  void restore(Raster earlier) { raster_ = std::move(earlier); }

  // Draws one stored row of an image; pixels outside the canvas and transparent ones are passed over.
  void drawRow(const GifImageDesc& image, int y, const GifPixelType* row, const ColorMapObject& colours,
               int transparent) {
    // Only the bottom and right edges need a check, since GIF stores offsets as unsigned numbers.
    // An index beyond the colour table is skipped like a transparent one, which keeps the lookup
    // inside the table. Without a transparent colour, transparent is -1 and matches no index.
    const int canvasY = image.Top + y;
    if (canvasY >= raster_.height) return;
    for (int x = 0; x < image.Width; ++x) {
      const int canvasX = image.Left + x;
      const int index = row[x];
      if (canvasX >= raster_.width || index == transparent || index >= colours.ColorCount) continue;
      unsigned char* pixel = &raster_.rgba[(std::size_t(canvasY) * raster_.width + canvasX) * 4];
      const GifColorType colour = colours.Colors[index];
      pixel[0] = colour.Red;
      pixel[1] = colour.Green;
      pixel[2] = colour.Blue;
      pixel[3] = 0xFF;
    }
  }

  // The background a disposal restores is transparent.
  void clear(const GifImageDesc& image) {
    // Clipped to the canvas, because the image may reach past its edges.
    for (int y = image.Top; y < std::min(raster_.height, image.Top + image.Height); ++y) {
      for (int x = image.Left; x < std::min(raster_.width, image.Left + image.Width); ++x) {
        std::memset(&raster_.rgba[(std::size_t(y) * raster_.width + x) * 4], 0, 4);
      }
    }
  }

 private:
  Raster raster_;
};

// Reads the extension blocks; the graphics control one says how the next image is drawn.
bool readExtension(GifFileType* gif, GraphicsControlBlock& control) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  // block[0] is the length of the data that follows it, and the control fields need four bytes.
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
    if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_ERROR) return false;
  }
  // The remaining sub-blocks must be read up to the null that ends them, or the next record would
  // be looked for in the middle of this one.
  while (block != nullptr) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

// What holds for an image without a control extension: no disposal, no delay and no transparent
// colour.
GraphicsControlBlock plainControl() {
  return GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
}

}  // namespace

std::optional<std::vector<Frame>> decodeGif(std::string_view bytes, long long maxPixels) {
  Source source{bytes};
  int error = 0;
  const GifFile gif(DGifOpen(&source, readSource, &error));
  if (!gif) return std::nullopt;
  // Checked before the canvas is allocated, so the size claimed in the header can't ask for more
  // than maxPixels.
  const long long canvasPixels = static_cast<long long>(gif->SWidth) * gif->SHeight;
  if (canvasPixels <= 0 || canvasPixels > maxPixels) return std::nullopt;

  Canvas canvas(gif->SWidth, gif->SHeight);
  std::vector<Frame> frames;
  GraphicsControlBlock control = plainControl();
  std::vector<GifPixelType> row;
  for (;;) {
    GifRecordType record{};
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return std::nullopt;
    if (record == TERMINATE_RECORD_TYPE) break;
    if (record == EXTENSION_RECORD_TYPE) {
      if (!readExtension(gif.get(), control)) return std::nullopt;
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) return std::nullopt;
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return std::nullopt;
    // A copy of the descriptor. The image's own colour table takes precedence over the one shared
    // by the file.
    const GifImageDesc image = gif->Image;
    const ColorMapObject* colours = image.ColorMap != nullptr ? image.ColorMap : gif->SColorMap;
    // An image larger than the canvas would cost more to read than its frame is worth.
    const long long imagePixels = static_cast<long long>(image.Width) * image.Height;
    if (colours == nullptr || image.Width <= 0 || image.Height <= 0 || imagePixels > canvasPixels) return std::nullopt;
    // maxPixels bounds all frames together, since each holds a whole canvas. With a 100 by 100
    // canvas and a limit of 1,000,000 there may be 100 frames; a 101st refuses the file.
    if (static_cast<long long>(frames.size() + 1) > maxPixels / canvasPixels) return std::nullopt;

    Raster before;
    // Must be saved before drawing. The copy is made only for the disposal mode that puts it back.
    if (control.DisposalMode == DISPOSE_PREVIOUS) before = canvas.raster();
    row.resize(static_cast<std::size_t>(image.Width));
    // giflib hands out rows in stored order, so rowOrder says where each one belongs.
    for (const int y : rowOrder(image.Height, image.Interlace)) {
      if (DGifGetLine(gif.get(), row.data(), image.Width) == GIF_ERROR) return std::nullopt;
      canvas.drawRow(image, y, row.data(), *colours, control.TransparentColor);
    }
    // The frame is copied before disposal, which affects only what the next image is drawn on.
    frames.push_back(Frame{canvas.raster(), control.DelayTime <= 1 ? kShortestDelay : control.DelayTime});
    if (control.DisposalMode == DISPOSE_BACKGROUND) canvas.clear(image);
    if (control.DisposalMode == DISPOSE_PREVIOUS) canvas.restore(std::move(before));
    // A control block applies to one image; without this reset its delay and transparency would
    // carry over to the next.
    control = plainControl();
  }
  if (frames.empty()) return std::nullopt;
  return frames;
}

}  // namespace server::pictures
