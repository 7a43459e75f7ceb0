#pragma once
// The lobby info box beside the characters page: one character (face, name, description, the
// mission that unlocks it, its tags on pointing at the face, its skills) or one skill (icon,
// name, description, energy cost, classes, cooldown, the buttons to its alternate forms, the
// owner's other skills). Its links lead to characters and skills and tag selections of the
// characters page, to the manual's concepts and overview pages and to the missions.
#include <QList>
#include <QPointer>
#include <QFrame>

#include <memory>

class Character;
class LobbyControls;
class QBoxLayout;
class Skill;

namespace Ui {
class Infobox;
}

class Infobox : public QFrame {
  Q_OBJECT
 public:
  explicit Infobox(LobbyControls& lobby, QWidget* parent = nullptr);
  ~Infobox() override;

  void displayCharacterInfo(Character* character);
  void displaySkillInfo(Skill* skill);

  Character* current_character() const;
  Skill* current_skill() const;

 signals:
  // Where the links lead: the characters page shows a character, a skill or a tag selection,
  // the lobby opens a mission or the game manual at a link.
  void characterLinkClicked(Character* character);
  void skillLinkClicked(Skill* skill);
  void tagsLinkClicked(const QList<qint64>& tags);
  void missionLinkClicked(qint64 mission);
  void manualLinkClicked(const QString& link);

 private slots:
  void _on_Alt_pressed();
  void _on_AltBack_pressed();
  void _on_Mission_meta_clicked(const QString& link);
  void _on_Description_meta_clicked(const QString& link);
  void _on_Slot_mouse_entered();
  void _on_Slot_mouse_exited();

 private:
  void displaySkillChakra(const Skill& skill);
  void fillSkillRows(const Character& character);
  void addSkillIcon(QBoxLayout& row, Skill* skill, int index);
  QString unlockLine(const Character& character) const;

  std::unique_ptr<Ui::Infobox> ui;
  LobbyControls& _lobby;
  QPointer<Character> _current_character;
  QPointer<Skill> _current_skill;
};
