#pragma once
// The content of the frame's notice "PasswordChanged": the password is changed and the
// account's other sessions have ended; OK hides the panel.
#include <QFrame>
#include <QWidget>

#include <memory>

namespace Ui {
class PasswordChangedPanel;
}

class PasswordChangedPanel : public QWidget {
  Q_OBJECT
 public:
  // Fills panel, which it shows and hides.
  explicit PasswordChangedPanel(QFrame& panel);
  ~PasswordChangedPanel() override;

  void open();

 private:
  void _on_PasswordUpdatedOK_pressed();

  std::unique_ptr<Ui::PasswordChangedPanel> ui;
  QFrame& _panel;
};
