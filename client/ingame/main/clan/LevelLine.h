#pragma once
// A level label and the level bar beside it, from an amount of experience.
#include <QWidget>

class QLabel;
class QProgressBar;

class LevelLine : public QWidget {
  Q_OBJECT
 public:
  explicit LevelLine(QWidget* parent = nullptr);
  void setXP(qint64 xp);

 private:
  QLabel* _level;
  QProgressBar* _bar;
};
