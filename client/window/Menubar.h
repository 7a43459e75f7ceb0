#pragma once
// The window frame, reached by every screen as the global Menubar: the one frameless window
// of the run. It hosts the current screen and keeps above it the top bar (window controls
// and menu buttons) and the overlay panels: options and their confirmation, the game manual,
// the missions panel, the surrender panel, the quit dialog, the account dialogs and the
// shared file dialog. One main panel shows at a time. Three blocking flags disable the Game
// manual, Surrender and Refresh buttons when set; F1 heeds f1_blocked and F5 f5_blocked.
// It builds its screens from a registry by id and hands each the frame's controls; it knows
// no screen class.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <memory>

#include "window/FrameControls.h"
#include "window/ScreenRegistry.h"

namespace Ui {
class Menubar;
}

class ConfirmOptions;
class Cursors;
class ExitGame;
class GameManual;
class MissionsListBar;
class Options;
class SharedFileDialog;
class QKeyEvent;
class TopBar;

class Menubar : public QWidget, public FrameControls {
  Q_OBJECT
 public:
  static constexpr int kDefaultWidth = 1168;
  static constexpr int kDefaultHeight = 730;

  explicit Menubar(ScreenRegistry screens, QWidget* parent = nullptr);
  ~Menubar() override;

  // Replaces the current screen by a new one of the screen registered under id; the old one
  // goes at the next turn of the event loop, so a screen may ask for its own replacement. An
  // id nothing is registered under changes nothing.
  void changeScreen(const QString& id);
  QWidget* currentScreen() const { return _screen; }
  ScreenRegistry& screens() { return _screens; }
  // The loading screen, the first of every run; it hands over to the log-in screen.
  void openLoadingScreen() { changeScreen(screen_ids::kLoading); }
  void openLoginScreen() { changeScreen(screen_ids::kLogIn); }

  // What the screens may ask of the frame.
  void setTopBarButtonShown(TopBarButton button, bool shown) override;
  void openScreen(const QString& id) override { changeScreen(id); }
  QMetaObject::Connection onSurrenderPressed(QObject* receiver, std::function<void()> onSurrender) override {
    return connect(this, &Menubar::surrender_pressed, receiver, std::move(onSurrender));
  }
  QMetaObject::Connection onMissionLink(QObject* receiver, std::function<void(const QString& code)> onLink) override;
  QMetaObject::Connection onInterfaceUpdate(QObject* receiver, std::function<void()> onUpdate) override;
  QMetaObject::Connection onSelectionBackgroundUpdated(QObject* receiver, std::function<void()> onUpdated) override;
  void openPanel(Panel panel) override;
  void closeOptions() override;
  void readyGameManual() override;
  void openGameManualAt(const QString& link) override;
  void refreshQuitBanner() override;
  void readyOptions() override;
  void setAccountOptionsEnabled(bool enabled) override;
  SharedFileDialog* sharedFileDialog() override { return _fileDialog; }

  Options* get_options() const { return _options; }
  GameManual* gameManual() const { return _gameManual; }
  ExitGame* exitGame() const { return _exitGame; }
  TopBar* topBar() const { return _topBar; }

  bool f1_blocked() const { return _f1_blocked; }
  bool f2_blocked() const { return _f2_blocked; }
  bool f5_blocked() const { return _f5_blocked; }
  void _f1_set(bool value);
  void _f2_set(bool value);
  void _f5_set(bool value) override;

  // The operations other panels and screens call.
  void _on_MenuButton_pressed();
  void _on_GameManual_pressed();
  void _on_Missions_pressed_done();
  void _on_F5_pressed();

  Ui::Menubar& widgets() const { return *ui; }

 signals:
  void surrender_pressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab stays inside the open panel; Enter presses the focused button or the panel's default.
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;

 private slots:
  void _on_Missions_pressed();
  void _on_Surrender_pressed();
  void _on_Refresh_pressed() { _on_F5_pressed(); }
  void _on_Close_pressed();
  void _on_Forum_pressed();
  void _on_Discord_pressed();
  void _on_SurrenderYes_pressed();
  void _on_SurrenderNo_pressed();
  void _on_Yes_pressed();
  void _on_No_pressed();
  void _on_Logout_pressed();
  void _on_FileDialog_popup_hide();

 private:
  // Runs the action of one input event, as the window's key handling does.
  void _input(const QKeyEvent& event);
  template <class PanelWidget>
  PanelWidget* addPanel(PanelWidget* panel, QWidget* below);
  void connectControls();
  void hidePanels(std::initializer_list<QWidget*> panels);
  bool battleIsCurrent() const;
  void waitForSurrenderBanner();
  void openOutsideLink(qint64 manualItem, const QString& settingLink);

  std::unique_ptr<Ui::Menubar> ui;
  std::unique_ptr<Cursors> _cursors;
  TopBar* _topBar;
  GameManual* _gameManual;
  MissionsListBar* _missionsListBar;
  Options* _options;
  ConfirmOptions* _confirmOptions;
  ExitGame* _exitGame;
  SharedFileDialog* _fileDialog;
  ScreenRegistry _screens;
  QPointer<QWidget> _screen;
  QString _screenId;
  bool _f1_blocked = true;
  bool _f2_blocked = true;
  bool _f5_blocked = true;
};
