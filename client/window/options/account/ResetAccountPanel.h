#pragma once
// The content of the frame's reset confirmation "ResetAccount": what a reset clears, Yes and
// No. Either answer hides the panel; Yes asks for the reset.
#include <QFrame>
#include <QWidget>

#include <memory>

namespace Ui {
class ResetAccountPanel;
}

class ResetAccountPanel : public QWidget {
  Q_OBJECT
 public:
  // Fills panel, which it shows and hides.
  explicit ResetAccountPanel(QFrame& panel);
  ~ResetAccountPanel() override;

  void open();

 signals:
  void confirmed();

 private:
  void _on_ResetYes_pressed();
  void _on_ResetNo_pressed();

  std::unique_ptr<Ui::ResetAccountPanel> ui;
  QFrame& _panel;
};
