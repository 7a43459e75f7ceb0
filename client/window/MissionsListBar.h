#pragma once
// The frame's missions panel ("Mid/Screen/Menus/MissionsListBar", its page "MarginContainer/
// MissionsPage"): the missions page as the frame hosts it. It lives as long as the program,
// rebuilds its open view on every refresh of the player's progress, and passes the character
// and skill links of a mission's description on to the lobby while the lobby listens.
#include <QFrame>

#include <memory>

class MissionsPage;

namespace Ui {
class MissionsListBar;
}

class MissionsListBar : public QFrame {
  Q_OBJECT
 public:
  explicit MissionsListBar(QWidget* parent = nullptr);
  ~MissionsListBar() override;

  MissionsPage& missionsPage() const { return *_page; }
  // The logged-in player's characters and missions came in (the user record's cnmupdated).
  void _missions_updated();
  // Fills the page's rank box from the rank catalog, once at log-in.
  void ready();

 signals:
  // The panel shows the fresh answer: the frame opens it (_on_Missions_pressed_done).
  void refreshed();
  // A description's character ("c" + id) or skill ("s" + id) link, for the lobby's characters page.
  void lobbyLinkPressed(const QString& code);

 private:
  void _on_Close_pressed();

  std::unique_ptr<Ui::MissionsListBar> ui;
  MissionsPage* _page;
};
