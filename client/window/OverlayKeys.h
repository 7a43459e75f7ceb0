#pragma once
// Enter and Esc for an overlay that a screen draws itself (not one of the frame's panels):
// while the overlay shows and the keyboard is in it (or nowhere in particular), the window's
// Enter and Esc go to it before the frame's own keys see them. Enter acts as it goes down, Esc
// as it comes up, as the window's keys do. A panel above the overlay that holds the keyboard
// (the options, a text-entry box) keeps its keys.
#include <QObject>

#include <functional>

class QWidget;

class OverlayKeys : public QObject {
 public:
  // Either action may be empty: that key is then left to the window.
  OverlayKeys(QWidget& overlay, std::function<void()> onEnter, std::function<void()> onEsc);
  ~OverlayKeys() override;

  // Moves the keyboard into the overlay, or gives it back to the window when it is there.
  void takeKeyboard();
  void giveKeyboardBack();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyboardIsHere() const;

  QWidget& _overlay;
  std::function<void()> _onEnter;
  std::function<void()> _onEsc;
};
