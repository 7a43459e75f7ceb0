#include "pictures/PictureFile.h"

#include <cstdlib>
#include <iostream>

namespace forge {

QImage blankPicture(QSize size) {
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) {
    std::cerr << "forge: cannot make a picture of " << size.width() << " x " << size.height() << "\n";
    std::exit(1);
  }
  picture.fill(Qt::transparent);
  return picture;
}

void prepare(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void savePicture(const QImage& picture, const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error || !picture.convertToFormat(QImage::Format_ARGB32).save(QString::fromStdString(path.string()), "PNG")) {
    std::cerr << "forge: cannot write " << path.string() << "\n";
    std::exit(1);
  }
}

}  // namespace forge
