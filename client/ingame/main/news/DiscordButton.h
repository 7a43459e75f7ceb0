#pragma once
// The lobby's chat button: opens the lobby chat invite link of the settings in the system
// browser, when it is a web address.
#include <QPushButton>

class DiscordButton : public QPushButton {
  Q_OBJECT
 public:
  explicit DiscordButton(QWidget* parent = nullptr);

  void _on_Discord_pressed();
};
