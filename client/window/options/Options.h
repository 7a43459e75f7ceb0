#pragma once
// The options panel of the window frame ("Mid/Screen/Menus/Options"). It owns the live
// options record: loads it from storage, applies the window size, full screen, frame-rate
// cap, vertical sync and the three volumes, sets its controls from it, and on Apply writes
// the controls back, stores the record and asks the player to keep or revert the change.
#include <QColor>
#include <QFrame>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "window/StyleSheet.h"
#include "wire/Json.h"

namespace Ui {
class Options;
}

class ConfirmOptions;
class QPushButton;

class Options : public QFrame {
  Q_OBJECT
 public:
  explicit Options(QWidget* parent = nullptr);
  ~Options() override;

  wire::Json options;
  bool can_open = false;

  QColor titlesColor, subtitlesColor, descriptionsColor, windowsColor, progressColor;
  QColor skillBgColor, battleWindowColor;
  double hpSpeed = 30.0;

  bool animations = true;
  bool fullscreen = false;
  std::optional<int> screenResolution;  // nothing before the first load
  int allyBG = 0;
  int enemyBG = 0;
  bool vsync = false;

  // The confirmation panel beside this one; ConfirmOptions sets itself here.
  void setConfirmOptions(ConfirmOptions* confirm) { _confirm = confirm; }

  void ready();
  void enable_account_options();
  void disable_account_options();
  void load_options();
  void updateAudioBus();

  void _on_MenuButton_pressed();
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

 signals:
  void UIUpdate();
  void options_changed();
  void selection_bg_updated();
  void battle_bg_updated();

 private:
  void showSubPage(QPushButton* pressed);
  void applyWindow(std::optional<int> previousResolution);
  void takeBackgroundSelections();
  void setControls();
  void applyStyleSheet();
  void stopHealthPreview();
  void driveHealthPreview();

  std::unique_ptr<Ui::Options> ui;
  // Per tab, its sub-page buttons with the page each shows.
  std::vector<std::vector<std::pair<QPushButton*, QWidget*>>> _subPages;
  ConfirmOptions* _confirm = nullptr;
  std::optional<StyleSheet::Colors> _styledWith;
};
