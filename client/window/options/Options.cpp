/*
 * Moves settings between the options store, the panel's controls and the running program.
 * load_options reads the store and pushes its values out to the window, frame clock, controls and
 * audio buses. _on_Apply_pressed goes the other way: it writes the controls to the store, saves,
 * and then runs load_options so that what is in force comes from the stored record. The health-bar
 * speed also follows its slider at once, before any Apply. The confirmation panel receives the
 * record from before the Apply and calls load_options again when it reverts.
 */
#include "window/options/Options.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "data/options/OptionsStore.h"
#include "data/renderbackground/RenderBackground.h"
#include "data/renderbackground/RenderBackgrounds.h"
#include "platform/FrameClock.h"
#include "platform/VerticalSync.h"
#include "platform/audio/AudioMixer.h"
#include "singletons/GlobalServices.h"
#include "ui_Options.h"
#include "data/options/ColorText.h"
#include "window/WindowPlace.h"
#include "window/options/ConfirmOptions.h"
#include "window/options/account/PasswordPage.h"
#include "window/options/account/ResetPage.h"
#include "window/options/customization/CustomizationTab.h"
#include "data/options/OptionsRecord.h"

namespace {

constexpr int kFrameRateCap = 150;
constexpr int kSpeedReset = 30;

// Page indexes in TabContainer; _subPages lists its groups in the same order.
enum Tab { kGeneral = 0, kCustomizations = 1, kAccount = 2 };

double linearOf(const QSlider* slider) { return slider->value() / 100.0; }

void setLinear(QSlider* slider, double linear) {
  // Rounds instead of truncating, because 0.29 * 100 comes out just below 29 in floating point and
  // a plain cast would move the slider to 28.
  slider->setValue(static_cast<int>(std::lround(std::clamp(linear, 0.0, 1.0) * 100.0)));
}

}  // namespace

Options::Options(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::Options>()) {
  ui->setupUi(this);
  // showSubPage finds a button's page and its siblings through this table, so a new sub-page needs
  // an entry here as well as a clicked connection below.
  _subPages = {
      {{ui->OptionsGeneralGraphics, ui->Graphics}, {ui->OptionsGeneralAudio, ui->Audio}},
      {{ui->OptionsCustomizationBattle, ui->Battle},
       {ui->OptionsCustomizationBackgrounds, ui->Backgrounds},
       {ui->OptionsCustomizationInterface, ui->Interface}},
      {{ui->OptionsAccountReset, ui->Reset}, {ui->OptionsAccountPassword, ui->Password}},
  };
  // Starts each tab on its first sub-page, with the other pages hidden and their buttons
  // unchecked.
  for (const auto& tab : _subPages) showSubPage(tab.front().first);
  _resetPage = new ResetPage(ui->Reset);
  ui->ResetLayout->addWidget(_resetPage);
  _passwordPage = new PasswordPage(ui->Password);
  ui->PasswordLayout->addWidget(_passwordPage);
  _customization = new CustomizationTab(*ui->Battle, *ui->Backgrounds, *ui->Interface, this);
  // Passes the tab's signals on as the panel's own, so outside listeners need not know the tab.
  // ready() connects the panel's signals back to the tab's handlers.
  connect(_customization, &CustomizationTab::selection_bg_updated, this, &Options::selection_bg_updated);
  connect(_customization, &CustomizationTab::battle_bg_updated, this, &Options::battle_bg_updated);

  // The menu button inside the panel bears the panel's own name, which a .ui file cannot give
  // two of its widgets.
  ui->OptionsButton->setObjectName(QStringLiteral("Options"));
  connect(ui->OptionsButton, &QPushButton::clicked, this, &Options::_on_Options_pressed);
  connect(ui->Apply, &QPushButton::clicked, this, &Options::_on_Apply_pressed);
  connect(ui->OptionsGeneralGraphics, &QPushButton::clicked, this, &Options::_on_OptionsGeneralGraphics_pressed);
  connect(ui->OptionsGeneralAudio, &QPushButton::clicked, this, &Options::_on_OptionsGeneralAudio_pressed);
  connect(ui->OptionsCustomizationBattle, &QPushButton::clicked, this, &Options::_on_OptionsCustomizationBattle_pressed);
  connect(ui->OptionsCustomizationBackgrounds, &QPushButton::clicked, this,
          &Options::_on_OptionsCustomizationBackgrounds_pressed);
  connect(ui->OptionsCustomizationInterface, &QPushButton::clicked, this,
          &Options::_on_OptionsCustomizationInterface_pressed);
  connect(ui->OptionsAccountReset, &QPushButton::clicked, this, &Options::_on_OptionsAccountReset_pressed);
  connect(ui->OptionsAccountPassword, &QPushButton::clicked, this, &Options::_on_OptionsAccountPassword_pressed);
  connect(ui->SpeedSlider, &QSlider::valueChanged, this, &Options::_on_SpeedSlider_value_changed);
  connect(ui->SpeedReset, &QPushButton::clicked, this, &Options::_on_SpeedReset_pressed);
  connect(ui->HealthUpdate, &QPushButton::toggled, this, &Options::_on_HealthUpdate_toggled);
  // A change in the store restyles the application even when it was not made through this panel.
  connect(&services().optionsStore(), &OptionsStore::changed, this, &Options::applyStyleSheet);
}

Options::~Options() = default;

void Options::setFileDialog(SharedFileDialog* dialog) { _customization->setFileDialog(dialog); }

int Options::allyBG() const { return _customization->allyBG(); }
int Options::enemyBG() const { return _customization->enemyBG(); }

// The unique connections let this run more than once without doubling the handlers. Both
// background handlers are also called directly, and the atlases handed over, before load_options
// passes the tab its selections.
void Options::ready() {
  stopHealthPreview();
  disable_account_options();
  connect(this, &Options::selection_bg_updated, _customization, &CustomizationTab::on_selection_bg_updated,
          Qt::UniqueConnection);
  connect(this, &Options::battle_bg_updated, _customization, &CustomizationTab::on_battle_bg_updated,
          Qt::UniqueConnection);
  _customization->on_selection_bg_updated();
  _customization->on_battle_bg_updated();
  _customization->giveAtlases();
  load_options();
}

void Options::enable_account_options() {
  ui->TabContainer->setCurrentIndex(kGeneral);
  ui->TabContainer->setTabEnabled(kAccount, true);
  _passwordPage->showEyes();
}

void Options::disable_account_options() {
  // General is made current before Account is disabled, so the page shown next is not left to the
  // tab widget's own choice.
  ui->TabContainer->setCurrentIndex(kGeneral);
  ui->TabContainer->setTabEnabled(kAccount, false);
}

void Options::load_options() {
  OptionsStore& store = services().optionsStore();
  store.load();
  _hpSpeed = store.hpSpeed();
  {
    // Without the blocker, setValue would call _on_SpeedSlider_value_changed and replace the
    // stored speed with the slider's whole number. A stored 42.5 within the slider's range puts
    // the slider at 43, while _hpSpeed and the preview keep 42.5.
    const QSignalBlocker blocker(ui->SpeedSlider);
    ui->SpeedSlider->setValue(static_cast<int>(
        std::lround(std::clamp(_hpSpeed, double(ui->SpeedSlider->minimum()), double(ui->SpeedSlider->maximum())))));
  }
  // Set by hand, since the blocked signal would otherwise have updated this label.
  ui->SpeedValue->setText(QString::number(ui->SpeedSlider->value()));
  ui->Health->speed = _hpSpeed;

  // Copied before it is overwritten, so that applyWindow can tell a new resolution from a plain
  // reload.
  const std::optional<int> previousResolution = _screenResolution;
  _screenResolution = store.screenResolution();
  applyWindow(previousResolution);

  const auto [allyBG, enemyBG] = takeBackgroundSelections();
  services().frameClock().setFramesPerSecond(kFrameRateCap);
  setVerticalSync(store.vsync());

  _resetPage->load(store.interfaceColors().titles);
  // Must come before updateAudioBus, which takes the volumes from the sliders and would otherwise
  // use their old positions.
  setControls();
  _customization->load(store, allyBG, enemyBG);
  updateAudioBus();
  emit UIUpdate();
}

void Options::applyWindow(std::optional<int> previousResolution) {
  QWidget* frame = window();
  QRect place = WindowPlace::normalGeometry(*frame);
  // A resolution index without a window size leaves the current size as it is.
  if (const std::optional<QSize> size = options_record::windowSize(*_screenResolution)) place.setSize(*size);
  // Centres the window just when the resolution changed, so a reload does not undo a move by the
  // player. On the first load the previous value is empty, which counts as a change.
  if (_screenResolution != previousResolution) {
    if (const QScreen* screen = frame->screen()) {
      const QRect area = screen->geometry();
      // On a 1920 by 1080 screen, a 1280 by 720 window lands 320 pixels from the left and 180 from
      // the top.
      place.moveTopLeft(area.topLeft() + QPoint((area.width() - place.width()) / 2, (area.height() - place.height()) / 2));
    }
  }
  WindowPlace::setNormalGeometry(*frame, place);
  WindowPlace::setFullScreen(*frame, services().optionsStore().fullscreen());
}

// A stored background that exists but is no longer public shows as none chosen; the record
// keeps its id until the next Apply. A selection stays within 0 … the number of backgrounds.
std::pair<int, int> Options::takeBackgroundSelections() const {
  const auto selection = [](const wire::Json& record, const char* key) {
    const RenderBackgrounds& backgrounds = services().renderBackgrounds();
    // A record without the key counts as 0, no background chosen.
    const int value = record.contains(key) ? options_record::wholeNumber(record[key]) : 0;
    const RenderBackground* background = backgrounds.getRenderBackground(wire::Json(value));
    if (background != nullptr && !background->getPublic()) return 0;
    // An id that finds no background gets this far too: 12 among 9 backgrounds becomes 9, and a
    // negative id becomes 0.
    return std::clamp(value, 0, static_cast<int>(backgrounds._RenderBackgrounds().size()));
  };
  const wire::Json& record = services().optionsStore().record();
  return {selection(record, "allyBG"), selection(record, "enemyBG")};
}

void Options::setControls() {
  const OptionsStore& store = services().optionsStore();
  setLinear(ui->MasterSlider, store.volume("MasterSlider"));
  setLinear(ui->MusicSlider, store.volume("MusicSlider"));
  setLinear(ui->SfxSlider, store.volume("SfxSlider"));
  ui->Fullscreen->setChecked(store.fullscreen());
  ui->Animated->setChecked(store.animations());
  // setCurrentIndex is skipped for an index without a window size, so the box keeps its earlier
  // choice.
  if (options_record::windowSize(*_screenResolution)) ui->ScreenResolution->setCurrentIndex(*_screenResolution);
}

void Options::updateAudioBus() {
  AudioBuses& buses = services().audioMixer().buses();
  buses.bus(AudioBusId::Master).setVolumeDb(volumeDbFromLinear(linearOf(ui->MasterSlider)));
  buses.bus(AudioBusId::Music).setVolumeDb(volumeDbFromLinear(linearOf(ui->MusicSlider)));
  buses.bus(AudioBusId::Sfx).setVolumeDb(volumeDbFromLinear(linearOf(ui->SfxSlider)));
}

void Options::_on_MenuButton_pressed() {
  if (_can_open) {
    // Sent while the panel is still hidden, so the other panels can make way first. isHidden()
    // looks at the panel's own state, so a hidden parent does not count as the panel being closed.
    if (isHidden()) emit opening();
    setVisible(isHidden());
  }
  // Reloading on both opening and closing discards control changes that were not applied.
  load_options();
}

void Options::_on_Apply_pressed() {
  OptionsStore& store = services().optionsStore();
  // Copied before the first set(), as the confirmation needs the values from before this Apply.
  wire::Json previous = store.record();
  const InterfaceColors colours = _customization->interfaceColors();
  const auto colour = [](const QColor& color) { return wire::Json(colorToText(color).toStdString()); };
  store.set("MasterSlider", linearOf(ui->MasterSlider));
  store.set("MusicSlider", linearOf(ui->MusicSlider));
  store.set("SfxSlider", linearOf(ui->SfxSlider));
  store.set("oldFacepics", _customization->oldFacepics());
  store.set("titlesColor", colour(colours.titles));
  store.set("subtitlesColor", colour(colours.subtitles));
  store.set("descriptionsColor", colour(colours.descriptions));
  store.set("windowsColor", colour(colours.windows));
  store.set("progressColor", colour(colours.progress));
  store.set("skillBGColor", colour(_customization->skillBgColor()));
  store.set("battleWindowColor", colour(_customization->battleWindowColor()));
  store.set("screenResolution", ui->ScreenResolution->currentIndex());
  store.set("fullscreen", ui->Fullscreen->isChecked());
  store.set("animations", ui->Animated->isChecked());
  // The slider holds whole numbers, so a fractional stored speed becomes whole at the next Apply.
  store.set("hpSpeed", static_cast<double>(ui->SpeedSlider->value()));
  store.set("allyBG", _customization->allyBG());
  store.set("enemyBG", _customization->enemyBG());
  store.set("defaultMuted", _customization->defaultMuted());

  // Saving comes before load_options, which calls the store's load() and then takes its settings
  // from there.
  store.save();
  updateAudioBus();
  emit options_changed();
  load_options();
  // _confirm stays null until a ConfirmOptions registers itself; without one the new options
  // simply stay. The countdown starts last, when the new settings are already in force.
  if (_confirm != nullptr) _confirm->start_timer(std::move(previous));
}

void Options::showSubPage(QPushButton* pressed) {
  for (const auto& tab : _subPages) {
    const bool inTab = std::any_of(tab.begin(), tab.end(), [pressed](const auto& entry) { return entry.first == pressed; });
    // Tabs that do not hold the pressed button keep the sub-page they had.
    if (!inTab) continue;
    for (const auto& [button, page] : tab) {
      // Set on the pressed button too, so clicking a checkable button a second time does not leave
      // it unchecked while its page shows.
      button->setChecked(button == pressed);
      page->setVisible(button == pressed);
    }
  }
}

void Options::_on_OptionsGeneralGraphics_pressed() { showSubPage(ui->OptionsGeneralGraphics); }
void Options::_on_OptionsGeneralAudio_pressed() { showSubPage(ui->OptionsGeneralAudio); }
void Options::_on_OptionsCustomizationBattle_pressed() { showSubPage(ui->OptionsCustomizationBattle); }
void Options::_on_OptionsCustomizationBackgrounds_pressed() { showSubPage(ui->OptionsCustomizationBackgrounds); }
void Options::_on_OptionsCustomizationInterface_pressed() { showSubPage(ui->OptionsCustomizationInterface); }
void Options::_on_OptionsAccountReset_pressed() { showSubPage(ui->OptionsAccountReset); }
void Options::_on_OptionsAccountPassword_pressed() { showSubPage(ui->OptionsAccountPassword); }

void Options::_on_SpeedSlider_value_changed(int value) {
  // Changes the speed in use but not the store; a reload without Apply brings the stored speed
  // back.
  _hpSpeed = value;
  ui->Health->speed = value;
  ui->SpeedValue->setText(QString::number(value));
}

// Goes through the slider, so its valueChanged signal updates the speed, the preview and the
// label.
void Options::_on_SpeedReset_pressed() { ui->SpeedSlider->setValue(kSpeedReset); }

void Options::_on_HealthUpdate_toggled(bool pressed) {
  if (pressed) {
    connect(&services().frameClock(), &FrameClock::tick, this, &Options::driveHealthPreview, Qt::UniqueConnection);
  } else {
    stopHealthPreview();
    // Makes the present health the target, so the bar halts where it is and drops its own tick
    // connection on the next frame.
    ui->Health->updateHealth(ui->Health->current_health);
  }
}

void Options::stopHealthPreview() {
  disconnect(&services().frameClock(), &FrameClock::tick, this, &Options::driveHealthPreview);
}

// Runs the preview down to 1, up to 100, down again, at the chosen speed.
void Options::driveHealthPreview() {
  AnimatedHealthBar& bar = *ui->Health;
  const double current = bar.current_health;
  const double target = bar.update_health_to;
  // Exact comparison is enough, because the bar lands on its target itself. From 35 with target 35
  // the last branch sends it to 1; at 1 it is sent to 100, and at 100 back to 1. On the way the
  // target is an end but the health is not, so no branch applies and the run goes on.
  const auto atEnd = [](double value) { return value == 1.0 || value == 100.0; };
  if (target == 1.0 && current == 1.0) {
    bar.updateHealth(100.0);
  } else if (target == 100.0 && current == 100.0) {
    bar.updateHealth(1.0);
  } else if (!atEnd(current) && !atEnd(target)) {
    bar.updateHealth(1.0);
  }
}

void Options::applyStyleSheet() {
  const StyleSheet::Colors colors = services().optionsStore().interfaceColors();
  // The store's changed signal can arrive with the colours unchanged; the comparison avoids
  // styling again for nothing. Before the first call _styledWith is empty, so that call applies
  // the colours.
  if (_styledWith && *_styledWith == colors) return;
  _styledWith = colors;
  StyleSheet::apply(colors);
}
