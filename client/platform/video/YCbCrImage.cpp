/*
 * Checks that the displayed region and the chroma planes fit the luma plane, then converts each
 * pixel with integer arithmetic. Each chroma sample is repeated, not blended, over the luma pixels
 * it covers. The picture's offset is added before the chroma shift, so an odd offset still picks
 * the right sample.
 */
#include "platform/video/YCbCrImage.h"

#include <algorithm>
#include <cstddef>

namespace {

int shiftOf(const th_img_plane& luma, const th_img_plane& chroma, bool horizontal) {
  const int full = horizontal ? luma.width : luma.height;
  const int part = horizontal ? chroma.width : chroma.height;
  return part < full ? 1 : 0;
}

const unsigned char* row(const th_img_plane& plane, int y) {
  return plane.data + static_cast<std::ptrdiff_t>(y) * plane.stride;
}

int clampByte(int value) { return std::clamp(value, 0, 255); }

}  // namespace

QImage imageFromYCbCr(const th_ycbcr_buffer planes, const QRect& picture) {
  const th_img_plane& luma = planes[0];
  const QRect frame(0, 0, luma.width, luma.height);
  if (picture.isEmpty() || !frame.contains(picture)) return {};
  const int xShift = shiftOf(luma, planes[1], true);
  const int yShift = shiftOf(luma, planes[1], false);
  // Rounding up covers odd sizes: a luma width of 5 with shift 1 needs (5 + 1) >> 1 = 3 samples,
  // as column 4 reads sample 2. The shifts come from plane 1, so plane 2 must be as large.
  for (int p = 1; p < 3; ++p) {
    if (planes[p].width < ((luma.width + xShift) >> xShift) || planes[p].height < ((luma.height + yShift) >> yShift)) {
      return {};
    }
  }

  QImage image(picture.size(), QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    const int frameY = picture.y() + y;
    const unsigned char* lumaRow = row(luma, frameY);
    const unsigned char* cbRow = row(planes[1], frameY >> yShift);
    const unsigned char* crRow = row(planes[2], frameY >> yShift);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const int frameX = picture.x() + x;
      // The factors are scaled by 256, and adding 128 rounds before the shift. Luma 235 with
      // neutral chroma gives (298 * 219 + 128) >> 8 = 255; luma below 16 goes negative and needs
      // the clamp.
      const int c = 298 * (lumaRow[frameX] - 16);
      const int d = cbRow[frameX >> xShift] - 128;
      const int e = crRow[frameX >> xShift] - 128;
      out[x] = qRgb(clampByte((c + 409 * e + 128) >> 8), clampByte((c - 100 * d - 208 * e + 128) >> 8),
                    clampByte((c + 516 * d + 128) >> 8));
    }
  }
  return image;
}
