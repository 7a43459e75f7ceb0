/*
 * Registers the same pixmap for all four modes, on and off, so Qt derives no greyed picture for a
 * disabled button.
 */
#include "window/EveryStateIcon.h"

QIcon everyStateIcon(const QPixmap& pixmap) {
  QIcon icon;
  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    icon.addPixmap(pixmap, mode, QIcon::Off);
    icon.addPixmap(pixmap, mode, QIcon::On);
  }
  return icon;
}
