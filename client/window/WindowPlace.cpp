/*
 * The window itself carries its normal geometry, in a dynamic property that setFullScreen fills on
 * entering full screen and clears on leaving.
 */
#include "window/WindowPlace.h"

#include <QVariant>
#include <QWidget>

namespace {

const char kKept[] = "normalGeometry";

}  // namespace

namespace WindowPlace {

QRect normalGeometry(const QWidget& window) {
  const QVariant kept = window.property(kKept);
  return window.isFullScreen() && kept.isValid() ? kept.toRect() : window.geometry();
}

void setNormalGeometry(QWidget& window, const QRect& geometry) {
  if (window.isFullScreen()) {
    window.setProperty(kKept, geometry);
    return;
  }
  window.resize(geometry.size());
  window.move(geometry.topLeft());
}

void setFullScreen(QWidget& window, bool on) {
  if (on == window.isFullScreen()) return;
  if (on) {
    window.setProperty(kKept, window.geometry());
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    return;
  }
  const QVariant kept = window.property(kKept);
  window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
  // Works only after the full screen state is cleared above: with it still set, setNormalGeometry
  // would just store the place again and not move the window.
  if (kept.isValid()) setNormalGeometry(window, kept.toRect());
  window.setProperty(kKept, QVariant());
}

}  // namespace WindowPlace
