#pragma once
// A health bar that runs toward its target on the frame clock instead of jumping, coloured by
// the health rule and labelled with the health, or "DEAD" at exactly 0. The options panel
// shows one as the preview of the health-bar speed.
#include <QColor>
#include <QString>
#include <QWidget>

class FrameClock;

class AnimatedHealthBar : public QWidget {
  Q_OBJECT
 public:
  // Moves on the frame clock of the global services.
  explicit AnimatedHealthBar(QWidget* parent = nullptr);
  AnimatedHealthBar(FrameClock& clock, QWidget* parent = nullptr);

  double current_health = 35.0;
  double update_health_to = 35.0;
  double speed = 30.0;  // points per second

  // Sets the target and starts moving toward it.
  void updateHealth(double amount);
  void updateHealthVisual();
  QColor getHealthbarColor() const;

  bool moving() const { return _moving; }
  // What the bar shows now.
  const QString& text() const { return _text; }
  double value() const { return _value; }
  const QColor& fillColor() const { return _fill; }

  QSize sizeHint() const override { return {240, 22}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void onFrame(double elapsedSeconds);

  FrameClock& _clock;
  bool _moving = false;
  QString _text;
  double _value = 0.0;
  QColor _fill;
};
