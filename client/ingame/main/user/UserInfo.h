#pragma once
// The right panel's summary of the logged-in player (picture, name, rank, clan, level and
// progress, ladder rank, ratio) and the current team of three: slots filled from the record's
// team string, edited by double presses while no search runs, written back as a team string.
#include <QFrame>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class Character;
class QImage;
class LobbyControls;
class QToolButton;
class User;
class VideoPlayer;

namespace Ui {
class UserInfo;
}

class UserInfo : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kSlots = 3;

  UserInfo(LobbyControls& lobby, QWidget* parent = nullptr);
  ~UserInfo() override;

  // Draws the summary and reloads the team from the record; without update also redraws the slots.
  void ready(bool update = false);
  // Takes new_team (a team string) when given, redraws the slots and the ready line and keeps
  // the team string in the record. Only while the queue is idle, or undecided with no new team.
  void updateTeam(const std::optional<QString>& new_team = std::nullopt);
  void addTeam(Character* character);
  void removeTeam(int slot);
  bool hasCharacterOnTeam(const Character* character) const;

  // The player's picture: the still, and the video to play over it (nothing: none).
  void showUserpic(const QImage& still, const std::optional<QString>& video);
  // Stops the picture's video and lets go of its file.
  void stopUserpicVideo();

  // The slots as a team string: ids joined by "|", "0" for an empty slot.
  QString teamString() const;

 signals:
  // The team changed: the characters page redraws its marks.
  void teamChanged();
  // A filled slot was pressed: the characters page shows its character.
  void characterPressed(Character* character);
  // The player's own picture was pressed.
  void userpicPressed();
  // The Manage button of the team was pressed: the saved team groups open.
  void managePressed();

 private slots:
  void _on_TeamSlot_pressed(int slot);
  void _on_CanStart_pressed();
  void _on_Userpic_finished();

 private:
  void placeManageIcon();
  bool queueIdle() const;
  void fillTeam(const QString& team);
  void drawPicture(const User& user);
  void openWindow(int slot);
  void closeWindow();
  void onFrame(double seconds);

  std::unique_ptr<Ui::UserInfo> ui;
  LobbyControls& _lobby;
  std::array<QToolButton*, kSlots> _slotButtons{};
  std::array<QPointer<Character>, kSlots> _userTeam;
  VideoPlayer* _video;
  // The double-click window: the slot it is open for, and how long it has been open.
  std::optional<int> _windowSlot;
  double _windowTime = 0.0;
};
