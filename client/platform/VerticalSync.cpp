/*
 * Changes only the default surface format, so surfaces created earlier keep their interval; on
 * Windows it returns before touching anything.
 */
#include "platform/VerticalSync.h"

#include <QString>
#include <QSurfaceFormat>
#include <QSysInfo>

void setVerticalSync(bool on) {
  if (QSysInfo::prettyProductName().startsWith(QLatin1String("Windows"))) return;
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  const int interval = on ? 1 : 0;
  if (format.swapInterval() == interval) return;
  format.setSwapInterval(interval);
  QSurfaceFormat::setDefaultFormat(format);
}
