#pragma once
// The order bar of the round-over panel: one icon per use of the turn, in the order they are
// sent. Holding an icon and moving the pointer past its left edge moves the use one place
// earlier, past 45 px one place later; the bar is then drawn anew, so one hold moves an icon
// by one place at most.
#include <QLabel>
#include <QWidget>

#include "wire/Json.h"

class QHBoxLayout;
class TurnData;

class SkillOrderIcon : public QLabel {
  Q_OBJECT
 public:
  static constexpr int kSize = 45;

  SkillOrderIcon(const wire::Json& representation, qint64 skillID, QWidget* parent = nullptr);

  const wire::Json representation;
  const qint64 skillID;

 signals:
  void moveWanted(bool earlier);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool _dragging = false;
};

class SkillOrderBar : public QWidget {
  Q_OBJECT
 public:
  explicit SkillOrderBar(TurnData& turn, QWidget* parent = nullptr);

  void renderSkillOrderBar();
  QList<SkillOrderIcon*> icons() const;

 signals:
  void orderChanged();

 private:
  void move(SkillOrderIcon* icon, bool earlier);

  TurnData& _turn;
  QWidget* _row;
  QHBoxLayout* _layout;
};
