#pragma once
// One face of the characters page's grid: the character's face cell, a lock icon while the
// player has not unlocked it, and the face at half opacity while locked or on the team.
#include <QPointer>
#include <QPushButton>

class Character;
class QGraphicsOpacityEffect;
class QLabel;

class CharacterSelectionSlot : public QPushButton {
  Q_OBJECT
 public:
  // The face's largest and smallest size on screen; the grid picks one that fits its width.
  static constexpr int kFaceSize = 80;
  static constexpr int kSmallestFace = 48;

  CharacterSelectionSlot(Character& character, bool locked, bool dimmed, int faceSize, QWidget* parent = nullptr);

  void setFaceSize(int faceSize);
  Character* character() const { return _character; }
  bool locked() const;
  double faceOpacity() const;

 private:
  QPointer<Character> _character;
  QLabel* _sprite;
  QLabel* _lock;
  QGraphicsOpacityEffect* _opacity;
};
