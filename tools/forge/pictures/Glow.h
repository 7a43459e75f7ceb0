#pragma once
// Soft light and shadow around drawn shapes: the shape's coverage blurred and tinted.
#include <QColor>
#include <QImage>

namespace forge {

// The alpha of layer, blurred by about radius pixels (three box passes) and filled with
// tint; drawn under the layer it makes a glow, drawn offset and dark it makes a shadow.
QImage glowOf(const QImage& layer, const QColor& tint, int radius);

}  // namespace forge
