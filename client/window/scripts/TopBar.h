#pragma once
// The frame's top bar ("Mid/Screen/TopBar"): its empty stretch is the drag bar that moves the
// window, and it runs the window controls Minimize and Maximize (full screen). The drag goes
// to the window manager where it offers one; elsewhere the bar follows the pointer each frame
// while it is held.
#include <QFrame>
#include <QPoint>

#include <memory>
#include <optional>

namespace Ui {
class TopBar;
}

class TopBar : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kHeight = 38;

  explicit TopBar(QWidget* parent = nullptr);
  ~TopBar() override;

  void _on_Menubar_button_down();
  void _on_Menubar_button_up();
  void _on_Maximize_pressed();
  void _on_Minimize_pressed();

  bool following() const { return _following; }
  Ui::TopBar& widgets() const { return *ui; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void followPointer();

  std::unique_ptr<Ui::TopBar> ui;
  bool _following = false;
  std::optional<QPoint> _offset;  // window position minus pointer position
};
