#pragma once
// Runs an action when a widget takes the focus from the player (a click, Tab, or the program
// moving it on; not the window getting the keyboard back), or the pointer enters or leaves it: one small
// watcher per widget and event, so a screen states what follows instead of keeping a table
// of watched widgets in an event filter of its own. The watcher goes with the widget.
#include <QEvent>
#include <QObject>

#include <functional>

class QWidget;

class WidgetEvents : public QObject {
  Q_OBJECT
 public:
  static void onFocusIn(QWidget* widget, std::function<void()> action);
  static void onPointerEnter(QWidget* widget, std::function<void()> action);
  static void onPointerLeave(QWidget* widget, std::function<void()> action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WidgetEvents(QWidget* widget, QEvent::Type type, std::function<void()> action);

  QEvent::Type _type;
  std::function<void()> _action;
};
