#pragma once
// A colour picker of the options: red, green, blue and alpha sliders, each on a groove that
// shows where it leads, and a field for the colour text (six hex digits RRGGBB or eight
// AARRGGBB). What the field holds becomes the colour as soon as it reads as a colour; on
// leaving it, the field shows the colour's eight digits again.
#include <QColor>
#include <QWidget>

#include <array>

class QLineEdit;
class QSlider;

class ColorPicker : public QWidget {
  Q_OBJECT
 public:
  explicit ColorPicker(QWidget* parent = nullptr);

  const QColor& color() const { return _color; }
  // Sets the colour without emitting colorChanged.
  void setColor(const QColor& color);

 signals:
  // The player changed the colour.
  void colorChanged(const QColor& color);

 private:
  void takeSliders();
  void takeText(const QString& text);
  void showColor();

  QColor _color;
  std::array<QSlider*, 4> _sliders{};  // red, green, blue, alpha
  QLineEdit* _text = nullptr;
};
