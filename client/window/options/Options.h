#pragma once
// The options panel of the window frame ("Mid/Screen/Menus/Options"). It loads the options
// record of the options store, applies the window size, full screen, frame-rate cap,
// vertical sync and the three volumes, sets its controls from it, and on Apply writes the
// controls back, stores the record and asks the player to keep or revert the change.
#include <QFrame>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "window/StyleSheet.h"

namespace Ui {
class Options;
}

class ConfirmOptions;
class CustomizationTab;
class PasswordPage;
class QPushButton;
class ResetPage;
class SharedFileDialog;

class Options : public QFrame {
  Q_OBJECT
 public:
  explicit Options(QWidget* parent = nullptr);
  ~Options() override;

  // Whether the menu button may open the panel; the log-in screen lets it.
  bool can_open() const { return _can_open; }
  void set_can_open(bool value) { _can_open = value; }

  // The health-bar speed, followed at once while the speed slider moves.
  double hpSpeed() const { return _hpSpeed; }
  // The chosen backgrounds, 0 for none.
  int allyBG() const;
  int enemyBG() const;

  // The Account tab's sub-pages.
  ResetPage& resetPage() const { return *_resetPage; }
  PasswordPage& passwordPage() const { return *_passwordPage; }

  // The confirmation panel beside this one; ConfirmOptions sets itself here.
  void setConfirmOptions(ConfirmOptions* confirm) { _confirm = confirm; }
  // The frame's file dialog, borrowed for the background pictures.
  void setFileDialog(SharedFileDialog* dialog);

  void ready();
  void enable_account_options();
  void disable_account_options();
  void load_options();
  void updateAudioBus();

  // When it may open, toggles the panel; reloads the options in every case.
  void _on_MenuButton_pressed();

 signals:
  void UIUpdate();
  void options_changed();
  void selection_bg_updated();
  void battle_bg_updated();
  // The panel is about to show: the frame hides the other main panels.
  void opening();

 private slots:
  void _on_Options_pressed() { _on_MenuButton_pressed(); }
  void _on_Apply_pressed();
  void _on_OptionsGeneralGraphics_pressed();
  void _on_OptionsGeneralAudio_pressed();
  void _on_OptionsCustomizationBattle_pressed();
  void _on_OptionsCustomizationBackgrounds_pressed();
  void _on_OptionsCustomizationInterface_pressed();
  void _on_OptionsAccountReset_pressed();
  void _on_OptionsAccountPassword_pressed();
  void _on_SpeedSlider_value_changed(int value);
  void _on_SpeedReset_pressed();
  void _on_HealthUpdate_toggled(bool pressed);

 private:
  void showSubPage(QPushButton* pressed);
  void applyWindow(std::optional<int> previousResolution);
  std::pair<int, int> takeBackgroundSelections() const;
  void setControls();
  void applyStyleSheet();
  void stopHealthPreview();
  void driveHealthPreview();

  std::unique_ptr<Ui::Options> ui;
  // Per tab, its sub-page buttons with the page each shows.
  std::vector<std::vector<std::pair<QPushButton*, QWidget*>>> _subPages;
  ConfirmOptions* _confirm = nullptr;
  ResetPage* _resetPage;
  PasswordPage* _passwordPage;
  CustomizationTab* _customization = nullptr;
  std::optional<StyleSheet::Colors> _styledWith;
  bool _can_open = false;
  double _hpSpeed = 30.0;
  std::optional<int> _screenResolution;  // nothing before the first load
};
