#pragma once
// The window's place and size outside full screen. While the window is full screen a new
// place is kept and taken up when it leaves full screen; entering full screen remembers the
// place it had, so leaving puts the window back where it was.
#include <QRect>

class QWidget;

namespace WindowPlace {

QRect normalGeometry(const QWidget& window);
void setNormalGeometry(QWidget& window, const QRect& geometry);
void setFullScreen(QWidget& window, bool on);

}  // namespace WindowPlace
