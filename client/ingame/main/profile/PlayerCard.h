#pragma once
// The profile's player card: background and render cells by rank, the avatar, the level,
// the card's lines, and the team's faces unless the player hides them; on the own profile
// the toggle that hides them.
#include <QFrame>
#include <QImage>

#include <array>

class AccountVideo;
class QCheckBox;
class QLabel;
class QProgressBar;
class User;

class PlayerCard : public QFrame {
  Q_OBJECT
 public:
  explicit PlayerCard(QWidget* parent = nullptr);

  // The lobby's client pictures "playercard_bg" and "playercard_renders".
  void setPictures(const QImage& background, const QImage& renders);
  void fill(const User& user);
  void stopVideo();

  // The toggle is shown on the own profile only, set without notifying.
  void showHideTeam(bool checked);
  void hideHideTeam();
  void setTeamShown(bool shown);

 signals:
  // The player pressed the toggle.
  void hideTeamToggled(bool pressed);

 private:
  QLabel* line(const QString& name);
  void fillTeam(const QString& team);

  QImage _backgrounds;
  QImage _renders;
  QCheckBox* _hideTeam;
  QLabel* _background;
  QLabel* _render;
  QLabel* _avatar;
  AccountVideo* _avatarVideo;
  QLabel* _level;
  QProgressBar* _levelBar;
  QWidget* _lines;
  QWidget* _team;
  std::array<QLabel*, 3> _faces{};
};
