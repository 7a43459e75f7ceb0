/*
 * Looks a key event up in a fixed table by key and event type. Modifiers are not examined, so F5
 * with Ctrl held gives the same action as F5 alone.
 */
#include "window/HotKeys.h"

#include <QKeyEvent>

namespace HotKeys {

namespace {

struct Binding {
  // A reference is enough, as the action names live for the whole run.
  const QString& action;
  int key;
  QEvent::Type acts;
};

}  // namespace

QString actionFor(const QKeyEvent& event) {
  // In the order the frame tests them.
  static const Binding bindings[] = {
      {kEsc, Qt::Key_Escape, QEvent::KeyRelease}, {kF1, Qt::Key_F1, QEvent::KeyPress},
      {kF2, Qt::Key_F2, QEvent::KeyPress},        {kF4, Qt::Key_F4, QEvent::KeyPress},
      {kF5, Qt::Key_F5, QEvent::KeyPress},
  };
  if (event.isAutoRepeat()) return {};
  for (const Binding& binding : bindings) {
    if (event.key() == binding.key && event.type() == binding.acts) return binding.action;
  }
  return {};
}

}  // namespace HotKeys
