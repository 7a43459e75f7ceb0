#pragma once
// The missions panel ("Mid/Screen/Menus/MissionsListBar", its page "MarginContainer/
// MissionsPage"). Its map and list come later; for now a refresh of the player's missions
// only asks the frame to show it.
#include <QFrame>

#include <memory>

namespace Ui {
class MissionsListBar;
}

class MissionsListBar : public QFrame {
  Q_OBJECT
 public:
  explicit MissionsListBar(QWidget* parent = nullptr);
  ~MissionsListBar() override;

  // The logged-in player's characters and missions came in (the user record's cnmupdated).
  void _missions_updated();

 signals:
  // The panel shows the fresh answer: the frame opens it (_on_Missions_pressed_done).
  void refreshed();

 private:
  std::unique_ptr<Ui::MissionsListBar> ui;
};
