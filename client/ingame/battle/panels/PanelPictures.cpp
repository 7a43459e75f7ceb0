/*
 * Looks a picture up by its Latin-1 name; a missing and an empty image both give a null pixmap.
 */
#include "ingame/battle/panels/PanelPictures.h"

#include <QString>

#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"

QPixmap clientPicture(const char* name) {
  const auto image = services().fileManager().loadTextureAsset(QString::fromLatin1(name));
  return image && !image->isNull() ? QPixmap::fromImage(*image) : QPixmap();
}
