#pragma once
// The Interface sub-page of the Customizations tab: the five interface colours and the two
// battle colours, each with its picker, swatch, show button and reset.
#include <QColor>
#include <QWidget>

#include "data/options/OptionsStore.h"

class ColorOption;

class InterfacePage : public QWidget {
  Q_OBJECT
 public:
  explicit InterfacePage(QWidget* parent = nullptr);

  void setColors(const InterfaceColors& interface, const QColor& skillBg, const QColor& battleWindow);
  InterfaceColors interfaceColors() const;
  QColor skillBgColor() const;
  QColor battleWindowColor() const;

 private:
  ColorOption* _titles;
  ColorOption* _subtitles;
  ColorOption* _descriptions;
  ColorOption* _windows;
  ColorOption* _progress;
  ColorOption* _skillBg;
  ColorOption* _battleWindows;
};
