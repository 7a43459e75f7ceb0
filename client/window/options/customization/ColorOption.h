#pragma once
// One colour of the options: its caption, a swatch, a button that shows or hides its picker,
// a reset button, and the picker under them. A reset sets the picker and the swatch to the
// colour's reset value; nothing is stored before Apply. The swatch follows the picker.
#include <QColor>
#include <QString>
#include <QWidget>

class ColorPicker;
class ColorSwatch;
class QPushButton;

class ColorOption : public QWidget {
  Q_OBJECT
 public:
  // Toggle: the picker shows while the show button is down; Press: each press of the show
  // button shows the picker if hidden and hides it if shown.
  enum class Show { Toggle, Press };
  // The node names of the picker, the swatch, the show button and the reset button.
  struct Names {
    const char* picker;
    const char* swatch;
    const char* show;
    const char* reset;
  };

  ColorOption(const QString& caption, const Names& names, const QColor& resetValue, Show show,
              QWidget* parent = nullptr);

  QColor color() const;
  // The picker and the swatch show color.
  void setColor(const QColor& color);

 private:
  void reset();

  QColor _resetValue;
  ColorSwatch* _swatch;
  ColorPicker* _picker;
};
