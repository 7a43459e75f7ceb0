#pragma once
// The lobby root as the battle page sees it: counts of what the page asked of it, the team it
// offers, the queue it keeps, and the text-entry box's routing, whose Send a test plays.
#include <QLineEdit>
#include <QString>

#include <functional>
#include <optional>

#include "ingame/main/LobbyControls.h"

class FakeLobby : public LobbyControls {
 public:
  int clicks = 0;
  int hovers = 0;
  int logoPresses = 0;
  int need3Shown = 0;
  int privateErrors = 0;
  int battlesOpened = 0;
  QString team = QStringLiteral("4|7|9");
  std::optional<int> queue;
  QLineEdit* routedField = nullptr;
  QString routedCaption;
  std::function<void(const QString&)> onSend;

  void playClickSound() override { ++clicks; }
  void playHoverSound() override { ++hovers; }
  void _on_Button_pressed(int) override {}
  void _on_Logo_pressed() override {
    ++clicks;
    ++logoPresses;
  }
  void showNeed3Characters() override { ++need3Shown; }
  void prompt_private_error() override { ++privateErrors; }
  void routeToTextBox(QLineEdit* field, const QString& caption, std::function<void(const QString&)> send) override {
    routedField = field;
    routedCaption = caption;
    onSend = std::move(send);
  }
  QString currentTeam() const override { return team; }
  void setCurrentQueue(std::optional<int> value) override { queue = value; }
  std::optional<int> currentQueue() const override { return queue; }
  void openBattleScreen() override { ++battlesOpened; }

  // The box's Send as the root plays it: the text into the field, then the field's notice.
  void sendFromTextBox(const QString& text) {
    routedField->setText(text);
    if (onSend) onSend(text);
  }
};
