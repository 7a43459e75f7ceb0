/*
 * Blends colours channel by channel through mix, which lighter and darker call with white or black
 * at the colour's own alpha so that transparency survives, and works out new hues by turning the
 * colour circle.
 */
#include "pictures/Palette.h"

#include <cmath>

namespace forge::palette {

QColor mix(const QColor& a, const QColor& b, double t) {
  const auto lerp = [t](double x, double y) { return x + (y - x) * t; };
  return QColor::fromRgbF(static_cast<float>(lerp(a.redF(), b.redF())), static_cast<float>(lerp(a.greenF(), b.greenF())),
                          static_cast<float>(lerp(a.blueF(), b.blueF())), static_cast<float>(lerp(a.alphaF(), b.alphaF())));
}

QColor lighter(const QColor& c, double t) { return mix(c, QColor(255, 255, 255, c.alpha()), t); }

QColor darker(const QColor& c, double t) { return mix(c, QColor(0, 0, 0, c.alpha()), t); }

QColor withAlpha(const QColor& c, int alpha) {
  QColor out = c;
  out.setAlpha(alpha);
  return out;
}

QColor alternate(const QColor& c) {
  // Greys report a hue of -1 and are treated as hue 0; a hue of 0.8 turns to 1.16 and wraps to
  // 0.16.
  const float hue = c.hsvHueF() < 0 ? 0.f : c.hsvHueF();
  const float turned = std::fmod(hue + 0.36f, 1.f);
  return QColor::fromHsvF(turned, std::min(1.f, c.hsvSaturationF() * 0.8f + 0.35f), std::max(0.35f, c.valueF() * 0.8f));
}

QColor derived(int id, int salt) {
  // Id 3 with salt 5 gives 677.5, which wraps to 317.5 degrees.
  const double hue = std::fmod(id * 137.508 + salt * 53.0, 360.0);
  return QColor::fromHsvF(static_cast<float>(hue / 360.0), 0.55f, 0.72f);
}

}  // namespace forge::palette
