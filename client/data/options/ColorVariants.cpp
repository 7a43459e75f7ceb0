/*
 * Derives colour variants by computing new channel values and passing them through fromChannels(),
 * which clamps each one.
 */
#include "data/options/ColorVariants.h"

#include <algorithm>

namespace color_variants {

namespace {

double clamped(double value) { return std::clamp(value, 0.0, 1.0); }

// The clamp matters because fromRgbF() gives an invalid colour for an alpha outside 0..1.
QColor fromChannels(double red, double green, double blue, double alpha) {
  return QColor::fromRgbF(static_cast<float>(clamped(red)), static_cast<float>(clamped(green)),
                          static_cast<float>(clamped(blue)), static_cast<float>(clamped(alpha)));
}

}  // namespace

QColor darkened(const QColor& color, double f) {
  // A red of 0.8 darkened by 0.25 becomes 0.8 * 0.75 = 0.6.
  const double keep = 1.0 - f;
  return fromChannels(color.redF() * keep, color.greenF() * keep, color.blueF() * keep, color.alphaF());
}

QColor lightened(const QColor& color, double f) {
  const auto toward = [f](double c) { return c + (1.0 - c) * f; };
  return fromChannels(toward(color.redF()), toward(color.greenF()), toward(color.blueF()), color.alphaF());
}

QColor withAlpha(const QColor& color, double a) {
  return fromChannels(color.redF(), color.greenF(), color.blueF(), a);
}

// The clamp makes this one-way: 0.9 plus 0.3 stops at 1, and taking 0.3 away again gives 0.7.
QColor alphaAdded(const QColor& color, double delta) { return withAlpha(color, color.alphaF() + delta); }

}  // namespace color_variants
