/*
 * Builds a setter that turns a position into a widget's opacity and visibility, reusing an opacity
 * effect the widget already has, so setters made for one widget share it.
 */
#include "ingame/main/battle/Reveal.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QWidget>

std::function<void(double)> Reveal::fade(QWidget* widget) {
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
  if (effect == nullptr) {
    effect = new QGraphicsOpacityEffect(widget);
    widget->setGraphicsEffect(effect);
  }
  return [target = QPointer<QWidget>(widget), effect](double position) {
    // The widget owns the effect, so the pointer is not touched once the widget is gone.
    if (target == nullptr) return;
    effect->setOpacity(position);
    // Fully shown: no off-screen pass, the widget paints as it is.
    effect->setEnabled(position < 1.0);
    target->setVisible(position > 0.0);
  };
}
