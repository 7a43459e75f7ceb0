#pragma once
// The battle's info box under the teams: what the player last pressed, as one of four views.
// A player (picture, team faces, rank, title, clan, level and ratio, ladder rank, records),
// that player's clan, a character (face, name, description, skill icons, its tags while the
// face is held) or a skill (icon, owner's face, name, description, cost icons, classes,
// cooldown, the buttons to its alternate forms). Its links open the game manual.
#include <QFrame>
#include <QPointer>

#include <array>
#include <memory>

#include "wire/Json.h"

class AccountVideo;
class Character;
class Clan;
class FrameControls;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class Skill;
class User;

class BattleInfobox : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kPicture = 75;
  static constexpr int kSmallPicture = 38;
  static constexpr int kTeamFaces = 3;

  explicit BattleInfobox(FrameControls& frame, QWidget* parent = nullptr);
  ~BattleInfobox() override;

  // Each view called with none only hides the alternate-skill buttons.
  void infoUser(const std::shared_ptr<User>& user);
  void infoClan(const std::shared_ptr<Clan>& clan);
  void infoCharacter(Character* character);
  // updated: the pressed button's values ("chakra", "classes", "use_cooldown"), or null.
  void infoSkill(Skill* skill, const wire::Json& updated = wire::Json());

  const std::shared_ptr<User>& current_userinfo() const { return _current_userinfo; }
  Character* current_facepic_char() const { return _current_facepic_char; }
  Skill* current_skillpic_skill() const { return _current_skillpic_skill; }

  // The box's background and the background of its descriptions, for the battle colours.
  QFrame& info() const { return *_info; }
  QFrame& descriptions() const { return *_descriptions; }

 signals:
  // A press inside the box, for the click sound.
  void clicked();

 private:
  void buildPictures(QHBoxLayout& row);
  void buildDescriptions(QHBoxLayout& row);
  void buildUserData(QHBoxLayout& row);
  // The user, clan and character views start here.
  void leaveSkillView();
  void showUserData(bool team);
  void showLines(const QString& heading, const std::array<QString, 7>& lines);
  void showSkillIcons(const Character& character);
  void showCost(const Skill& skill, const wire::Json& updated);
  void _on_Clanpic_pressed();
  void _on_Userpic_Clan_pressed();
  void _on_Facepic_pressed();
  void _on_Character_pressed(int slot);
  void _on_AltBack_pressed();
  void _on_Alt_pressed();
  void _on_Description_meta_clicked(const QString& target);
  void _on_FPClick_button_down();
  void _on_FPClick_button_up();
  void setDescriptionsOpaque(bool opaque);

  FrameControls& _frame;
  std::shared_ptr<User> _current_userinfo;
  QPointer<Character> _current_facepic_char;
  QPointer<Skill> _current_skillpic_skill;
  std::array<QPointer<Character>, kTeamFaces> _team;

  QFrame* _info;
  QLabel* _sprite;
  AccountVideo* _video;
  QPushButton* _fpClick;
  QPushButton* _altBack;
  QPushButton* _alt;
  QPushButton* _facepic;
  QPushButton* _userpic;
  QLabel* _userSprite;
  AccountVideo* _userVideo;
  QPushButton* _clanpic;
  QLabel* _clanSprite;
  AccountVideo* _clanVideo;
  QFrame* _descriptions;
  QLabel* _title;
  QLabel* _description;
  QWidget* _costInfo;
  QLabel* _cost;
  QHBoxLayout* _chakras;
  QLabel* _classes;
  QLabel* _cooldown;
  QWidget* _skills;
  QHBoxLayout* _skillRow;
  QFrame* _tagsHolder;
  QLabel* _tags;
  QWidget* _userData;
  QLabel* _heading;
  QWidget* _characters;
  std::array<QToolButton*, kTeamFaces> _faces{};
  std::array<QLabel*, 7> _lines{};
};
