/*
 * Copies one atlas cell into a pixmap, refusing a cell that QImage::copy would pad past the edge.
 */
#include "platform/AtlasPicture.h"

#include <QRect>

QPixmap atlasPicture(const QImage& atlas, QPoint offset, QSize size) {
  if (atlas.isNull()) return {};
  const QRect cell(offset, size);
  if (!atlas.rect().contains(cell)) return {};
  return QPixmap::fromImage(atlas.copy(cell));
}
