/*
 * Turns the coverage of a drawn layer into soft light or shadow of one colour. glowOf copies the
 * layer's alpha into floats, has boxPass smooth that buffer in place along rows and then columns,
 * three times over, and fills in the tint with the blurred alpha.
 */
#include "pictures/Glow.h"

#include <algorithm>
#include <vector>

namespace forge {
namespace {

// One running-sum box blur along rows (stride 1) or columns (stride width).
void boxPass(std::vector<float>& values, int count, int lines, int step, int lineStep, int radius) {
  // Sums run over a copy of the line, since they still need old values that the loop has
  // overwritten in start.
  std::vector<float> line(count);
  for (int l = 0; l < lines; ++l) {
    float* start = values.data() + l * lineStep;
    for (int i = 0; i < count; ++i) line[i] = start[i * step];
    float sum = 0;
    const float window = 2.f * radius + 1.f;
    // Positions past either end repeat the edge value, so a shape touching the border doesn't fade
    // there.
    for (int i = -radius; i <= radius; ++i) sum += line[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
      start[i * step] = sum / window;
      sum += line[std::min(i + radius + 1, count - 1)] - line[std::max(i - radius, 0)];
    }
  }
}

}  // namespace

QImage glowOf(const QImage& layer, const QColor& tint, int radius) {
  const QImage source = layer.convertToFormat(QImage::Format_ARGB32);
  const int w = source.width(), h = source.height();
  std::vector<float> alpha(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = qAlpha(row[x]) / 255.f;
  }
  // Radius 10 gives passes of 5, which together reach 15 pixels out; radius 3 gives passes of 1.
  const int pass = std::max(1, radius / 2);
  for (int i = 0; i < 3; ++i) {
    boxPass(alpha, w, h, 1, w, pass);
    boxPass(alpha, h, w, w, 1, pass);
  }
  QImage glow(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(glow.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int a = std::clamp(static_cast<int>(alpha[static_cast<size_t>(y) * w + x] * tint.alpha() + 0.5f), 0, 255);
      row[x] = qRgba(tint.red(), tint.green(), tint.blue(), a);
    }
  }
  return glow.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace forge
