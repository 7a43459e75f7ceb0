#pragma once
// A picture's shape in one colour: every pixel takes the colour, keeping its own coverage, so
// a white icon comes out in that colour.
#include <QColor>
#include <QImage>

QImage tinted(const QImage& picture, const QColor& color);
