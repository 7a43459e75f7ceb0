#pragma once
// One of a character panel's two health bars (the render-mode bar over the render art, the
// face-mode bar under the face). It runs toward the character's health like the options
// preview, but draws before it steps, takes its speed from the saved "hpSpeed" held within
// 20-150 every frame, and tells its panel each frame whether the character is dead.
#include <QColor>
#include <QString>
#include <QWidget>

#include "wire/Json.h"

class FrameClock;

class BattleHealthBar : public QWidget {
  Q_OBJECT
 public:
  enum class Form { Render, Face };

  BattleHealthBar(Form form, FrameClock& clock, QWidget* parent = nullptr);

  double current_health = 35.0;
  double update_health_to = 35.0;

  // Sets the target and starts moving toward it.
  void updateHealth(double amount);

  // Points per second for a saved "hpSpeed" value: its whole number held within 20-150.
  static int speedOf(const wire::Json& hpSpeed);

  bool moving() const { return _moving; }
  // The label as the form writes it: rich text centred on the render-mode bar, plain on the
  // face-mode bar.
  const QString& text() const { return _text; }
  double value() const { return _value; }
  const QColor& fillColor() const { return _fill; }

  QSize sizeHint() const override { return {90, 16}; }

 signals:
  // Each frame it draws: both the drawn and the target health are 0, or not.
  void dead();
  void alive();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void onFrame(double elapsedSeconds);
  void draw();

  Form _form;
  FrameClock& _clock;
  bool _moving = false;
  QString _label;
  QString _text;
  double _value = 0.0;
  QColor _fill;
};
