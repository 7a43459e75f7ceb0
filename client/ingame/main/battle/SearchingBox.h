#pragma once
// The left panel's searching box: which queue the player is in, how long the search has run,
// and a cancel control. Its player's "in_queue" animation reveals it; the battle page drives
// it, and the lobby root only places it.
#include <QFrame>
#include <QString>

#include <memory>

class AnimationPlayer;
class FrameClock;

namespace Ui {
class SearchingBox;
}

class SearchingBox : public QFrame {
  Q_OBJECT
 public:
  static inline const QString kInQueue = QStringLiteral("in_queue");

  explicit SearchingBox(FrameClock& clock, QWidget* parent = nullptr);
  ~SearchingBox() override;

  AnimationPlayer& animationPlayer() const { return *_animationPlayer; }
  void setQueueText(const QString& markup);
  void setClockText(const QString& text);

 signals:
  void QueueCancel_pressed();

 private:
  std::unique_ptr<Ui::SearchingBox> ui;
  AnimationPlayer* _animationPlayer;
};
