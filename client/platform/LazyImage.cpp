/*
 * Decodes the file at the first image() call and keeps the result, even a failed load, until
 * setFile() or clear().
 */
#include "platform/LazyImage.h"

void LazyImage::setFile(const QString& path) {
  _path = path;
  _decoded.reset();
}

void LazyImage::clear() { setFile(QString()); }

const QImage& LazyImage::image() const {
  if (!_decoded) {
    _decoded.emplace();
    if (!_path.isEmpty()) _decoded->load(_path, "PNG");
  }
  return *_decoded;
}
