/*
 * Draws a rounded chip filled with one colour over a grey chequerboard, so a translucent colour
 * lets the squares through. Setting a colour stores it and asks for a repaint; the drawing itself
 * waits for paintEvent.
 */
#include "window/options/customization/ColorSwatch.h"

#include <QPainter>
#include <QPainterPath>

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) { setFixedSize(sizeHint()); }

void ColorSwatch::setColor(const QColor& color) {
  _color = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath shape;
  shape.addRoundedRect(box, 4, 4);
  painter.setClipPath(shape);
  constexpr int kSquare = 6;
  for (int y = 0; y < height(); y += kSquare) {
    for (int x = 0; x < width(); x += kSquare) {
      // Squares alternate by their index sum: (0,0) gives 0 and is light, (6,0) gives 1 and is
      // dark, (6,6) gives 2 and is light again.
      const bool light = ((x + y) / kSquare) % 2 == 0;
      painter.fillRect(x, y, kSquare, kSquare, light ? QColor(200, 200, 200) : QColor(120, 120, 120));
    }
  }
  painter.fillRect(rect(), _color);
  painter.setClipping(false);
  painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
  painter.drawPath(shape);
}
