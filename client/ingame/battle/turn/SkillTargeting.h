#pragma once
// Choosing the own turn's skills: a skill press aims the skill at the panels its target mask
// names, a target press records the use with its usage markers and books its cost, a press on
// a panel's Selected slot takes the choice back. A character that dies or comes back while
// its skill is chosen loses only its own choice.
#include <QObject>
#include <QPointer>

#include <array>

#include "data/skills/Skill.h"
#include "ingame/battle/turn/TurnData.h"

class BattleSounds;
class CharacterPanel;
class SkillButton;
class UserCharacterPanel;

class SkillTargeting : public QObject {
  Q_OBJECT
 public:
  // Panel slots 0-2 the own panels, 3-5 the enemy panels.
  SkillTargeting(const std::array<CharacterPanel*, 6>& panels, const std::array<UserCharacterPanel*, 3>& own,
                 TurnData& turn, BattleSounds& sounds, QObject* parent = nullptr);

  // n = 4 x own panel index + skill position.
  void _on_Skill_pressed(int n);
  void _on_Target_pressed(int panelSlot);
  void _on_Selected_pressed(int index);
  void resetTargettables();

  // The buttons re-check their locks against the working pool, and the counters show it.
  void update_skills_chakra_canuse();
  // Drops the choices whose icon went home without a cancel (death, revival).
  void reconcile();
  // Puts the chosen skills of restored turn data back into their Selected slots.
  void reselect();

 signals:
  void poolChanged();
  // Every skill press, for the info box: the skill and the button's values ("chakra",
  // "classes", "cooldown", "use_cooldown", "targetType", "canUse", "hasEnoughChakra").
  void skillShown(Skill* skill, const wire::Json& info);

 private:
  // The own panel and button of a skill use, or none.
  UserCharacterPanel* ownerOf(const wire::Json& action) const;
  SkillButton* buttonOf(const wire::Json& action) const;
  void addMarkers(const TurnData::Use& use);
  void showMarkers();
  // The held state's health of an own character is above 0.
  bool aliveInState(int index) const;

  std::array<CharacterPanel*, 6> _panels;
  std::array<UserCharacterPanel*, 3> _own;
  TurnData& _turn;
  BattleSounds& _sounds;
  // current_selected_skill: the button being aimed, and its own panel's index.
  QPointer<SkillButton> _aimed;
  int _aimedOwner = -1;
};
