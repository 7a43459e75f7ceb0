#pragma once
// The interface colours the pictures share, and the colour arithmetic the drawings use.
#include <QColor>

namespace forge::palette {

// The options' default interface colours: windows, accents, text.
inline constexpr QRgb navy = 0xff00203c;
inline constexpr QRgb crimson = 0xffab1e2c;
inline constexpr QRgb ink = 0xff0a0f1a;  // outlines and deep shadows
inline constexpr QRgb ivory = 0xfff4f1ea;  // light symbol fill
inline constexpr QRgb gold = 0xffe0b050;

QColor mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a, 1 gives b
QColor lighter(const QColor& c, double t);               // toward white
QColor darker(const QColor& c, double t);                // toward black
QColor withAlpha(const QColor& c, int alpha);
// The other palette of a character's alternate form: the hue turned a third of the way
// round and the colour deepened, so the two forms never read as the same person.
QColor alternate(const QColor& c);
// A colour spread round the hue circle by the golden angle, for records without art.
QColor derived(int id, int salt);

}  // namespace forge::palette
