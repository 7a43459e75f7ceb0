#pragma once
// What a screen may ask of the window frame, and nothing more: show or hide a top-bar button,
// set the reload block, ask for another screen, open a frame panel, hear the surrender, the
// missions panel's links and the options' loads, and set the frame's panels up for use (the
// manual, the quit dialog's banner, the options and their account tab), and lend its file dialog.
// The frame hands one to every screen it builds.
#include <QObject>
#include <QString>

#include <functional>

class SharedFileDialog;

class FrameControls {
 public:
  enum class TopBarButton { GameManual, Surrender, Refresh, Missions };
  enum class Panel { Options, GameManual, Missions };

  virtual void setTopBarButtonShown(TopBarButton button, bool shown) = 0;
  // The setter of f5_blocked: F5 and Refresh do nothing while it is set.
  virtual void _f5_set(bool value) = 0;
  // Replaces the current screen by the one registered under id (the old one goes at the next
  // turn of the event loop); an id nothing is registered under changes nothing.
  virtual void openScreen(const QString& id) = 0;
  virtual void openPanel(Panel panel) = 0;
  // Closes the options panel the way its menu button does, when it is open. A frame without
  // that panel does nothing.
  virtual void closeOptions() {}
  // Calls onSurrender, while receiver lives, each time the player confirms the surrender panel.
  virtual QMetaObject::Connection onSurrenderPressed(QObject* receiver, std::function<void()> onSurrender) = 0;
  // Calls onLink, while receiver lives, with each character ("c" + id) or skill ("s" + id)
  // link pressed in a mission description of the frame's missions panel. A frame without
  // that panel never calls it.
  virtual QMetaObject::Connection onMissionLink(QObject* /*receiver*/,
                                                std::function<void(const QString& code)> /*onLink*/) {
    return {};
  }

  // Calls onUpdate, while receiver lives, at the end of every load of the options panel (its
  // opening and closing, Apply, a revert). A frame without that panel never calls it.
  virtual QMetaObject::Connection onInterfaceUpdate(QObject* /*receiver*/, std::function<void()> /*onUpdate*/) {
    return {};
  }
  // Calls onUpdated, while receiver lives, each time the options replace or reset the
  // selection background. A frame without the options panel never calls it.
  virtual QMetaObject::Connection onSelectionBackgroundUpdated(QObject* /*receiver*/,
                                                               std::function<void()> /*onUpdated*/) {
    return {};
  }

  // Fills the game manual once per run; it clears f1_blocked.
  virtual void readyGameManual() = 0;
  // Follows a link of the catalog markup inside the game manual (a concept, an overview page,
  // a character, a skill or a tag selection) and opens the manual when it shows something.
  virtual void openGameManualAt(const QString& link) = 0;
  // Shows the quit dialog's banner picture again, now that it may be on disk.
  virtual void refreshQuitBanner() = 0;
  // Lets the options panel open from now on and loads and applies the stored options.
  virtual void readyOptions() = 0;
  // Selects the options' first tab and enables or disables their account tab.
  virtual void setAccountOptionsEnabled(bool enabled) = 0;
  // The frame's one file dialog, for a FileDialogBorrower; a frame without one gives nothing.
  virtual SharedFileDialog* sharedFileDialog() { return nullptr; }

 protected:
  ~FrameControls() = default;
};
