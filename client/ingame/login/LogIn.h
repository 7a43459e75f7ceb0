#pragma once
// The log-in screen: sets the window frame up for use, logs the player in or registers an
// account, keeps the remember and auto-login choices, and 0.5 s after a valid log-in hands
// over to the lobby. Its text fields are filled through its text-entry box.
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "ingame/login/RememberedLogin.h"

class FrameControls;
class QLineEdit;
class QTimer;
class SoundPlayer;

namespace Ui {
class LogIn;
}

class LogIn : public QWidget {
  Q_OBJECT
 public:
  explicit LogIn(FrameControls& frame, QWidget* parent = nullptr);
  ~LogIn() override;

  // Whether the log-in password field still holds the remembered entry.
  bool holdsRememberedPassword() const { return _rememberedDigest.has_value(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void _on_LoginButton_pressed();
  void _on_login_response(const QString& reply, const RememberedLogin& credentials);
  void _on_Registration_pressed();
  void _on_Cancel_pressed();
  void _on_RegisterAccount_pressed();
  void _on_register_response(const QString& reply, const RememberedLogin& credentials);
  void _on_valid_login_attempt();
  void _on_invalid_login_attempt();
  void _on_LoginTimer_timeout();
  void update_interface_options();
  void _on_Eye_toggled(bool pressed);
  void _on_TextBox_sent(QLineEdit* field, const QString& caption);

 private:
  void setUpFrame();
  void watchFields();
  void fillRemembered();
  void showLoginMessage(const QString& markup);
  void showRegisterMessage(const QString& markup);
  void emptyAndMaskPassword();
  void focusMainButton();
  void post(const QString& path, const wire::Json& body, const RememberedLogin& credentials,
            void (LogIn::*handler)(const QString&, const RememberedLogin&));

  std::unique_ptr<Ui::LogIn> ui;
  FrameControls& _frame;
  QImage _eye;
  QTimer* _loginTimer;
  SoundPlayer* _loginTheme = nullptr;
  // The digest of the remembered entry, while the password field still shows it.
  std::optional<QString> _rememberedDigest;
  // The credentials of the reply last handed to the session.
  std::optional<RememberedLogin> _loggingIn;
};
