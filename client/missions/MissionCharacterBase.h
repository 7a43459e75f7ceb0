#pragma once
// A reward button of the mission detail: the face of the character the mission unlocks;
// hidden when no character has its id.
#include <QPushButton>

class MissionCharacterBase : public QPushButton {
  Q_OBJECT
 public:
  explicit MissionCharacterBase(QWidget* parent = nullptr);

  void initMissionCharacter(qint64 id);
  qint64 character() const { return _character; }

 private:
  qint64 _character = 0;
};
