#include "ingame/main/uploads/PicturePreview.h"

QImage picturePreview(const QImage& decoded) {
  // copy() fills whatever lies outside the picture with 0: transparent in this format.
  return decoded.convertToFormat(QImage::Format_RGBA8888).copy(0, 0, kPicturePreviewSide, kPicturePreviewSide);
}
