#pragma once
// One row of the title window: a title's name and the button that chooses it, or
// "SELECTED" for the player's current title.
#include <QFrame>

class QLabel;
class QPushButton;
class Title;

class BaseTitle : public QFrame {
  Q_OBJECT
 public:
  explicit BaseTitle(QWidget* parent = nullptr);

  // The row's title, and the player's current one (none when it has no record).
  void ready(const Title& title, const Title* selected);
  qint64 titleId() const { return _titleId; }

 signals:
  void chosen(qint64 titleId);

 private:
  void _on_Button_pressed();

  QLabel* _name;
  QPushButton* _button;
  qint64 _titleId = 0;
};
