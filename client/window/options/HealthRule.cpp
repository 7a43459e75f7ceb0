/*
 * Computes a health bar's movement, colour and label from plain numbers and keeps no state, so the
 * caller holds the current value between frames.
 */
#include "window/options/HealthRule.h"

#include <algorithm>
#include <cmath>

namespace health_rule {
namespace {

const QColor kRed(0xff, 0x00, 0x00);
const QColor kYellow(0xff, 0xcc, 0x00);
const QColor kGreen(0x3b, 0xdf, 0x3f);

QColor blend(const QColor& a, const QColor& b, double t) {
  const auto mix = [t](double x, double y) { return x + (y - x) * t; };
  return QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())), static_cast<float>(mix(a.greenF(), b.greenF())),
                          static_cast<float>(mix(a.blueF(), b.blueF())),
                          static_cast<float>(mix(a.alphaF(), b.alphaF())));
}

}  // namespace

double step(double current, double target, double speed, double dt) {
  // From 35 toward 100 at speed 30, a frame of 0.1 s gives 38. Near the end min() returns the
  // target itself, so callers can test for arrival with ==.
  if (target > current) return std::max(0.0, std::min(current + speed * dt, target));
  if (target < current) return std::min(100.0, std::max(current - speed * dt, target));
  return current;
}

QColor color(double current) {
  if (current > 50) return blend(kYellow, kGreen, (current - 50) / 50);
  // At 25 this is halfway from red to yellow, (255, 102, 0). At 50 it is full yellow, where the
  // other branch starts, so the colour does not jump.
  return blend(kRed, kYellow, current / 50);
}

QString number(double current) {
  return QString::number(static_cast<int>(std::clamp(std::ceil(current), 0.0, 100.0)));
}

}  // namespace health_rule
