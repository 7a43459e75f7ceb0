#pragma once
// Colour texts of the options record: six hex digits RRGGBB (opaque) or eight AARRGGBB with
// the alpha first. They are written as eight lower-case digits.
#include <QColor>
#include <QString>

#include <optional>

// Nothing for a text that is not six or eight hex digits.
std::optional<QColor> colorFromText(const QString& text);
QString colorToText(const QColor& color);
