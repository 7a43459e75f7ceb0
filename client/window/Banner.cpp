/*
 * Puts the cached picture on a label. When it is not loaded or not readable, the label is left
 * untouched, so a caller can hide it on false and try again later.
 */
#include "window/Banner.h"

#include <QLabel>
#include <QPixmap>

#include "singletons/Assets.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"

namespace Banner {

bool show(QLabel& label) {
  static const QString kName = QStringLiteral("banners");
  GlobalServices& globals = services();
  if (!globals.assets().is_asset_loaded(kName)) return false;
  const std::optional<QImage> picture = globals.fileManager().loadTextureAsset(kName);
  if (!picture || picture->isNull()) return false;
  label.setPixmap(QPixmap::fromImage(*picture));
  return true;
}

}  // namespace Banner
