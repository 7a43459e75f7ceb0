#pragma once
// One icon of an effects row: the effect's 26 x 26 picture from the effect atlas, its stack
// count and a tooltip of markup lines that shows while the player holds the row. A usage
// marker is the same icon for a skill the player aimed at the character this turn.
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;

class EffectIcon : public QWidget {
  Q_OBJECT
 public:
  explicit EffectIcon(QWidget* parent = nullptr);
  ~EffectIcon() override;

  qint64 effect_skill_id = 0;
  bool usage_effect = false;
  double longest_line_size = 0.0;

  // Shows the effect-atlas cell of that skill id; an id without a skill keeps the empty cell.
  void setPicture(qint64 skillId);
  void setStacks(qint64 amount);
  // Appends a markup line to the tooltip, which grows to hold it.
  void insertLine(const QString& markup);

  void show_description();
  void hide_description();
  bool descriptionShown() const;

  const QStringList& lines() const { return _lines; }
  QString stacksLabel() const;
  // The stack label's left edge; a count of two characters or more moves it 3 px left.
  int stacksX() const;
  QSize descriptionMinimumSize() const;

  QSize sizeHint() const override { return {26, 26}; }

 signals:
  void pressed();
  void released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QLabel* _sprite;
  QLabel* _stacks;
  // Drawn over the whole screen while shown, so it is not clipped by the row.
  QPointer<QFrame> _description;
  QLabel* _text;
  QStringList _lines;
};
