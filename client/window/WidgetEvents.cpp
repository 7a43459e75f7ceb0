#include "window/WidgetEvents.h"

#include <QWidget>

WidgetEvents::WidgetEvents(QWidget* widget, QEvent::Type type, std::function<void()> action)
    : QObject(widget), _type(type), _action(std::move(action)) {
  widget->installEventFilter(this);
}

void WidgetEvents::onFocusIn(QWidget* widget, std::function<void()> action) {
  new WidgetEvents(widget, QEvent::FocusIn, std::move(action));
}

void WidgetEvents::onPointerEnter(QWidget* widget, std::function<void()> action) {
  new WidgetEvents(widget, QEvent::Enter, std::move(action));
}

void WidgetEvents::onPointerLeave(QWidget* widget, std::function<void()> action) {
  new WidgetEvents(widget, QEvent::Leave, std::move(action));
}

bool WidgetEvents::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == _type) _action();
  return QObject::eventFilter(watched, event);
}
