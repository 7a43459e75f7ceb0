/*
 * Strokes one tick path twice, wide in ink and then narrower in ivory, and saves the result as a
 * PNG.
 */
#include "pictures/CheckMark.h"

#include <QPainter>
#include <QPainterPath>

#include "pictures/Palette.h"
#include "pictures/PictureFile.h"

namespace forge {

QImage checkMark() {
  QImage picture = blankPicture({32, 32});
  QPainter painter(&picture);
  prepare(painter);
  QPainterPath tick;
  tick.moveTo(7, 16.5);
  tick.lineTo(13.5, 23);
  tick.lineTo(25, 9);
  painter.setBrush(Qt::NoBrush);
  // This must come first: the ivory stroke covers its middle and leaves (7 - 4.5) / 2 = 1.25 of
  // ink on either side.
  painter.setPen(QPen(QColor(palette::ink), 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  painter.setPen(QPen(QColor(palette::ivory), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  return picture;
}

void forgeCheckMark(const std::filesystem::path& outDir) { savePicture(checkMark(), outDir / "check_mark.png"); }

}  // namespace forge
