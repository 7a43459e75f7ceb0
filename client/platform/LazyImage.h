#pragma once
// A picture held as its file and decoded on first use: the start-up only checks and names the
// files, and a picture costs its decoding when something first draws or asks for it.
#include <QImage>
#include <QString>

#include <optional>

class LazyImage {
 public:
  // The picture becomes the PNG file at path, decoded on first use; a missing file or one
  // that is not a PNG reads as a null image.
  void setFile(const QString& path);
  // Back to no picture.
  void clear();

  const QImage& image() const;
  bool isNull() const { return image().isNull(); }
  operator const QImage&() const { return image(); }

 private:
  QString _path;
  mutable std::optional<QImage> _decoded;
};
