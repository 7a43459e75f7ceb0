#pragma once
// The parts the exchange and round-over panels share: a centred title and the row of their
// main button and "CANCEL".
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace panel_parts {

QLabel* addTitle(QVBoxLayout& layout, QWidget& panel, const QString& text, const QString& name = "Title");

struct Buttons {
  QPushButton* main;
  QPushButton* cancel;
};
// The main button named name, then "Cancel".
Buttons addButtons(QVBoxLayout& layout, QWidget& panel, const QString& text, const QString& name);

}  // namespace panel_parts
