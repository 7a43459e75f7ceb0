/*
 * Lends Enter and Esc to an overlay by filtering the application's events while that overlay is
 * visible. The overlay's show and hide events switch the filter on and off, and keyboardIsHere
 * decides for each key whether the overlay may take it.
 */
#include "window/OverlayKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

OverlayKeys::OverlayKeys(QWidget& overlay, std::function<void()> onEnter, std::function<void()> onEsc)
    : QObject(&overlay), _overlay(overlay), _onEnter(std::move(onEnter)), _onEsc(std::move(onEsc)) {
  overlay.installEventFilter(this);
  // An overlay that is already visible sends no Show event now, so the filter is installed here.
  if (overlay.isVisible()) qApp->installEventFilter(this);
}

OverlayKeys::~OverlayKeys() { qApp->removeEventFilter(this); }

void OverlayKeys::takeKeyboard() {
  _overlay.setFocusPolicy(Qt::ClickFocus);
  _overlay.setFocus(Qt::OtherFocusReason);
}

void OverlayKeys::giveKeyboardBack() {
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && (focused == &_overlay || _overlay.isAncestorOf(focused))) {
    _overlay.window()->setFocus(Qt::OtherFocusReason);
  }
}

bool OverlayKeys::keyboardIsHere() const {
  const QWidget* focused = QApplication::focusWidget();
  // Focus on the window or on nothing counts too, so the keys still work after giveKeyboardBack.
  return focused == nullptr || focused == _overlay.window() || focused == &_overlay || _overlay.isAncestorOf(focused);
}

bool OverlayKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &_overlay) {
    // Installed on the application as the overlay shows, after the window's own filter, so
    // it sees the keys first.
    if (event->type() == QEvent::Show) qApp->installEventFilter(this);
    if (event->type() == QEvent::Hide) qApp->removeEventFilter(this);
    return false;
  }
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  // The window sees each key once, before any of its widgets does.
  if (!key || !_overlay.isVisible() || watched != _overlay.window()->windowHandle() || !keyboardIsHere()) return false;
  const auto& keyEvent = *static_cast<QKeyEvent*>(event);
  const bool enter = (keyEvent.key() == Qt::Key_Return || keyEvent.key() == Qt::Key_Enter) && _onEnter;
  const bool esc = keyEvent.key() == Qt::Key_Escape && _onEsc;
  if (!enter && !esc) return false;
  // Repeats, Enter's release and Esc's press run nothing but are swallowed too, so the window does
  // not act on half of a key the overlay took.
  if (!keyEvent.isAutoRepeat()) {
    if (enter && event->type() == QEvent::KeyPress) _onEnter();
    if (esc && event->type() == QEvent::KeyRelease) _onEsc();
  }
  return true;
}
