#pragma once
// The Password sub-page of the options' Account tab: the old password, the new one and its
// confirmation, each masked with an eye that shows it plain while the pointer is over it; a
// button that checks them and sends the change; and a message line.
#include <QWidget>

#include <memory>

namespace Ui {
class PasswordPage;
}

class PasswordPage : public QWidget {
  Q_OBJECT
 public:
  explicit PasswordPage(QWidget* parent = nullptr);
  ~PasswordPage() override;

  // Gives the three eyes the client picture "eye" in every state.
  void showEyes();

 signals:
  // The server took the new password: the frame shows its notice.
  void passwordChanged();

 private:
  void _on_UpdatePassword_pressed();
  void _on_changepass_response(const QString& reply);
  void showRedLine(const QString& escapedText);

  std::unique_ptr<Ui::PasswordPage> ui;
};
