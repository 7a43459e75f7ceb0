/*
 * Asks the file manager for the picture and falls back to the PNG in the Qt resources when none or
 * a null image comes back.
 */
#include "window/ShippedPicture.h"

#include <QImage>

#include <optional>

#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"

QPixmap cachedOrShippedPicture(const QString& picture) {
  const std::optional<QImage> stored = services().fileManager().loadTextureAsset(picture);
  if (stored && !stored->isNull()) return QPixmap::fromImage(*stored);
  return QPixmap(QStringLiteral(":/shipped/assets/%1.png").arg(picture));
}
