/*
 * Brackets the drawing of a picture: blankPicture gives a cleared canvas, prepare and clipToTile
 * set up its painter, and savePicture writes the result; a failure to allocate or write ends the
 * process with status 1.
 */
#include "pictures/PictureFile.h"

#include <QPainterPath>

#include <cstdlib>
#include <iostream>

namespace forge {

QImage blankPicture(QSize size) {
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) {
    std::cerr << "forge: cannot make a picture of " << size.width() << " x " << size.height() << "\n";
    std::exit(1);
  }
  // A new QImage holds uninitialised pixels, so they are cleared before anything is blended onto
  // them.
  picture.fill(Qt::transparent);
  return picture;
}

void prepare(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void clipToTile(QPainter& painter, const QRectF& rect, qreal radius) {
  QPainterPath tile;
  tile.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.setClipPath(tile);
}

void savePicture(const QImage& picture, const std::filesystem::path& path) {
  std::error_code error;
  // A folder that already exists is no error here.
  std::filesystem::create_directories(path.parent_path(), error);
  if (error || !picture.convertToFormat(QImage::Format_ARGB32).save(QString::fromStdString(path.string()), "PNG")) {
    std::cerr << "forge: cannot write " << path.string() << "\n";
    std::exit(1);
  }
}

}  // namespace forge
