/*
 * Sniffs the kind, decodes within the pixel limit, checks the side and encodes anew, so what is
 * stored comes from our own encoders. A step that fails ends the upload with nothing.
 */
#include "server/core/pictures/PictureUpload.h"

#include "server/core/pictures/GifDecoding.h"
#include "server/core/pictures/PictureKind.h"
#include "server/core/pictures/PngEncoding.h"
#include "server/core/pictures/StillDecoding.h"
#include "server/core/pictures/TheoraEncoding.h"

namespace server::pictures {
namespace {

bool fits(const Raster& raster, std::optional<int> side) {
  return !side || (raster.width == *side && raster.height == *side);
}

}  // namespace

std::optional<StoredPicture> preparePicture(std::string_view bytes, SentAs sent, const UploadLimits& limits,
                                            std::optional<int> side) {
  const std::optional<PictureKind> kind = sniffKind(bytes);
  // What was sent and what was found must agree both ways: a GIF sent as Still fails, and so does
  // a PNG or JPEG sent as Animated.
  if (!kind || (*kind == PictureKind::Gif) != (sent == SentAs::Animated)) return std::nullopt;

  if (*kind == PictureKind::Gif) {
    const auto frames = decodeGif(bytes, limits.maxPixels);
    if (!frames || !fits(frames->front().raster, side)) return std::nullopt;
    auto png = encodePng(frames->front().raster);
    auto ogv = encodeOgv(*frames);
    // A GIF is stored as a pair or not at all: one that encodeOgv refuses is refused here even
    // when its still was written.
    if (!png || !ogv) return std::nullopt;
    return StoredPicture{std::move(*png), std::move(*ogv)};
  }
  const auto raster = *kind == PictureKind::Png ? decodePng(bytes, limits.maxPixels) : decodeJpeg(bytes, limits.maxPixels);
  if (!raster || !fits(*raster, side)) return std::nullopt;
  auto png = encodePng(*raster);
  if (!png) return std::nullopt;
  return StoredPicture{std::move(*png), std::nullopt};
}

}  // namespace server::pictures
