/*
 * Turns presses on the bar into window moves and its two buttons into full screen and minimise. A
 * left press first offers the move to the window system; if that declines, the bar subscribes to
 * the frame clock and shifts the window on each tick until the release.
 */
#include "window/scripts/TopBar.h"

#include <QAbstractButton>
#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

#include "platform/FrameClock.h"
#include "singletons/GlobalServices.h"
#include "window/WindowPlace.h"
#include "window/scripts/ui_TopBar.h"

TopBar::TopBar(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::TopBar>()) {
  ui->setupUi(this);
  setFixedHeight(kHeight);
  // The bar is for the pointer; the keyboard reaches its actions through the hot keys.
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) button->setFocusPolicy(Qt::NoFocus);
  connect(ui->Maximize, &QAbstractButton::clicked, this, &TopBar::_on_Maximize_pressed);
  connect(ui->Minimize, &QAbstractButton::clicked, this, &TopBar::_on_Minimize_pressed);
}

TopBar::~TopBar() = default;

void TopBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) _on_Menubar_button_down();
  QFrame::mousePressEvent(event);
}

void TopBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) _on_Menubar_button_up();
  QFrame::mouseReleaseEvent(event);
}

void TopBar::_on_Menubar_button_down() {
  QWidget* frame = window();
  QWindow* handle = frame->windowHandle();
  // Once the system has taken the move, the bar must not follow as well, so no state is set.
  if (handle != nullptr && handle->startSystemMove()) return;
  _following = true;
  _offset = frame->pos() - QCursor::pos();
  // The unique connection keeps a second press without a release between from moving the window
  // twice per tick.
  connect(&services().frameClock(), &FrameClock::tick, this, &TopBar::followPointer, Qt::UniqueConnection);
}

void TopBar::_on_Menubar_button_up() {
  _following = false;
  _offset.reset();
  disconnect(&services().frameClock(), &FrameClock::tick, this, &TopBar::followPointer);
}

void TopBar::followPointer() {
  QWidget* frame = window();
  // With the window at x 100 and the pointer at 130 the offset is -30; a pointer at 150 then puts
  // the window at 120.
  if (_offset) frame->move(*_offset + QCursor::pos());
  // Measured again after the move, so the drag goes on from where the window reports itself to be.
  _offset = frame->pos() - QCursor::pos();
}

void TopBar::_on_Maximize_pressed() {
  QWidget* frame = window();
  WindowPlace::setFullScreen(*frame, !frame->isFullScreen());
}

void TopBar::_on_Minimize_pressed() { window()->showMinimized(); }
