#include "ingame/battle/panels/PanelPictures.h"

#include <QRect>
#include <QString>

#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"

QPixmap atlasPicture(const QImage& atlas, QPoint offset, QSize size) {
  const QRect cell(offset, size);
  if (atlas.isNull() || !atlas.rect().contains(cell)) return {};
  return QPixmap::fromImage(atlas.copy(cell));
}

QPixmap clientPicture(const char* name) {
  const auto image = services().fileManager().loadTextureAsset(QString::fromLatin1(name));
  return image && !image->isNull() ? QPixmap::fromImage(*image) : QPixmap();
}
