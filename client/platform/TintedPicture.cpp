/*
 * Fills a premultiplied copy through SourceIn, which scales the colour by the alpha already in
 * each pixel.
 */
#include "platform/TintedPicture.h"

#include <QPainter>

QImage tinted(const QImage& picture, const QColor& color) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&out);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(out.rect(), color);
  return out;
}
