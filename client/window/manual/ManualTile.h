#pragma once
// A tile of the manual: a character's face in the list (a copy of "CharacterBase") or a
// skill's icon on the character page (a copy of "SkillBase"). It keeps the record's id and
// shows its atlas cell; the browser looks the record up again when the tile is pressed.
#include <QToolButton>

class Character;
class Skill;

class ManualTile : public QToolButton {
  Q_OBJECT
 public:
  static constexpr int kCharacterTile = 72;
  static constexpr int kSkillTile = 60;

  explicit ManualTile(QWidget* parent = nullptr);

  void initCharacterBase(const Character& character);
  void initBaseSkill(const Skill& skill);
  qint64 recordId() const { return _id; }

 private:
  qint64 _id = 0;
};
