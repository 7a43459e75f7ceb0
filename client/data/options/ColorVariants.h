#pragma once
// The variants of an interface or battle colour the screens paint with. Channels are reals
// 0..1; darkening and lightening leave the alpha alone, the alpha changes leave red, green
// and blue alone, and every alpha is kept within 0..1.
#include <QColor>

namespace color_variants {

// Red, green and blue each multiplied by (1 - f).
QColor darkened(const QColor& color, double f);
// Red, green and blue each moved toward 1 by the fraction f: c + (1 - c) * f.
QColor lightened(const QColor& color, double f);
// The alpha set to a.
QColor withAlpha(const QColor& color, double a);
// The alpha with delta added (a negative delta takes it away).
QColor alphaAdded(const QColor& color, double delta);

}  // namespace color_variants
