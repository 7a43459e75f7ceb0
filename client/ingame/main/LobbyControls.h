#pragma once
// What a page of the lobby may ask of the lobby root: its interface sounds, its pop-ups, page
// switching, the lobby's text-entry box, the current team and the hand-over to the battle.
// The root implements it; a page gets it at construction and knows no other page.
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

class LobbyControls {
 public:
  virtual ~LobbyControls() = default;

  // The two interface sounds, played on the lobby's one SFXPlayer (a new one replaces the last).
  virtual void playClickSound() = 0;
  virtual void playHoverSound() = 0;

  // Page switch by lobby page index (0 home, 1 characters, 2 battle, 3 profile, 4 clan,
  // 5 missions): toggles that page and hides the others, as the navigation buttons do.
  virtual void _on_Button_pressed(int index) = 0;
  // Hides all six pages, with the click sound.
  virtual void _on_Logo_pressed() = 0;

  virtual void showNeed3Characters() = 0;
  virtual void prompt_private_error() = 0;

  // Opens the lobby's text-entry box with caption whenever field takes focus; Send writes the
  // box's text into the field and then calls onSend with it (onSend may be empty).
  virtual void routeToTextBox(QLineEdit* field, const QString& caption,
                              std::function<void(const QString& text)> onSend) = 0;

  // The current team string: the three slots' character ids joined by "|", "0" for an empty slot.
  virtual QString currentTeam() const = 0;

  // The battle page's queue: -1 undecided (from lobby entry until the server answers), nothing
  // when idle, else the match kind searched (0 ladder, 1 quick, 2 private). The team cannot be
  // edited while a search runs.
  virtual void setCurrentQueue(std::optional<int> queue) = 0;
  virtual std::optional<int> currentQueue() const = 0;

  // The first match state is in BattleManager: leave the lobby for the battle.
  virtual void openBattleScreen() = 0;
};
