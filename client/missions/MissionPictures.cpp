/*
 * Paints a stand-alone picture for missions that bring none and converts pictures to grey, keeping
 * no state between calls.
 */
#include "missions/MissionPictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace mission_pictures {

QPixmap defaultMissionpic() {
  QPixmap picture(kSize);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kSize.height());
  sky.setColorAt(0, QColor(0x1d, 0x3a, 0x5c));
  sky.setColorAt(1, QColor(0x00, 0x20, 0x3c));
  // Covers the whole pixmap before the ring and cross are drawn, since a new QPixmap starts with
  // undefined content.
  painter.fillRect(picture.rect(), sky);
  painter.setPen(QPen(QColor(255, 255, 255, 120), 3));
  const QPointF centre(kSize.width() / 2.0, kSize.height() / 2.0);
  painter.drawEllipse(centre, 30, 30);
  painter.drawLine(centre + QPointF(0, -40), centre + QPointF(0, 40));
  painter.drawLine(centre + QPointF(-40, 0), centre + QPointF(40, 0));
  return picture;
}

// The 8-bit grey format has no alpha channel, so transparent parts come out opaque.
QPixmap greyed(const QPixmap& picture) {
  QImage grey = picture.toImage().convertToFormat(QImage::Format_Grayscale8);
  return QPixmap::fromImage(grey);
}

}  // namespace mission_pictures
