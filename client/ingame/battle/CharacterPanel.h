#pragma once
// One of the six character panels of the battle screen: the character's face, its name and
// its health bar, with the absolute slot of the match it shows.
#include <QWidget>

#include "wire/Json.h"

class AnimatedHealthBar;
class QLabel;

class CharacterPanel : public QWidget {
  Q_OBJECT
 public:
  explicit CharacterPanel(QWidget* parent = nullptr);

  int character_slot = -1;

  // Shows the character of that record id; an unknown id leaves the face empty and the name blank.
  void init(const wire::Json& characterId);
  // Applies the panel's team member of a new state.
  void updateCharacterState(const wire::Json& member);

  QString name() const;
  AnimatedHealthBar& health() const { return *_health; }

 private:
  QLabel* _face;
  QLabel* _name;
  AnimatedHealthBar* _health;
};
