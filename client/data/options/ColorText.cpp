/*
 * Converts between QColor and the hex colour texts of the options record.
 */
#include "data/options/ColorText.h"

#include <cctype>

std::optional<QColor> colorFromText(const QString& text) {
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  for (const QChar c : text) {
    // Checked by hand because toUInt() with base 16 would also take a "0x" prefix or a sign.
    if (c.unicode() > 0x7f || !std::isxdigit(static_cast<unsigned char>(c.toLatin1()))) return std::nullopt;
  }
  bool ok = false;
  const uint value = text.toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  // "80ff0000" gives alpha 0x80 = 128 and pure red.
  const int alpha = text.size() == 8 ? static_cast<int>(value >> 24) : 255;
  return QColor((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff, alpha);
}

QString colorToText(const QColor& color) {
  // Without the zero padding, a transparent blue would come out as "ff", which colorFromText()
  // rejects.
  return QStringLiteral("%1").arg(color.rgba(), 8, 16, QLatin1Char('0')).toLower();
}
