#include "window/WidgetEvents.h"

#include <QFocusEvent>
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

namespace {

// The window handing the focus back to where it was is no choice of the player's.
bool restoredFocus(const QEvent* event) {
  if (event->type() != QEvent::FocusIn) return false;
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

bool WidgetEvents::eventFilter(QObject* watched, QEvent* event) {
  if (watched != parent() || event->type() != _type || restoredFocus(event)) return QObject::eventFilter(watched, event);
  if (_type == QEvent::FocusIn) {
    // The widget takes the focus whole first (a field marks its text, starts its cursor), so
    // an action that moves the focus on leaves nothing of it behind.
    watched->event(event);
    _action();
    return true;
  }
  _action();
  return QObject::eventFilter(watched, event);
}
