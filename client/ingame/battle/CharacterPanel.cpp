/*
 * Stacks face, name and health bar in a column and fills them by two separate calls: init sets
 * face and name from the character catalog, while updateCharacterState moves the health bar and
 * leaves the other two alone.
 */
#include "ingame/battle/CharacterPanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "data/characters/Character.h"
#include "data/characters/Characters.h"
#include "data/characters/FacePicture.h"
#include "singletons/GlobalServices.h"
#include "window/options/AnimatedHealthBar.h"

namespace {

constexpr int kFaceSize = 90;

}  // namespace

CharacterPanel::CharacterPanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  _face = new QLabel(this);
  _face->setObjectName(QStringLiteral("Facepic"));
  _face->setFixedSize(kFaceSize, kFaceSize);
  _name = new QLabel(this);
  _name->setObjectName(QStringLiteral("Name"));
  _health = new AnimatedHealthBar(this);
  _health->setObjectName(QStringLiteral("Health"));
  layout->addWidget(_face, 0, Qt::AlignHCenter);
  layout->addWidget(_name, 0, Qt::AlignHCenter);
  layout->addWidget(_health);
}

void CharacterPanel::init(const wire::Json& characterId) {
  const Character* character = services().characters().getCharacter(characterId);
  _name->setText(character ? character->getName() : QString());
  // An empty pixmap also clears the face of a character shown before.
  _face->setPixmap(character ? facePicture(*character) : QPixmap());
}

void CharacterPanel::updateCharacterState(const wire::Json& member) {
  // The member must hold a numeric health, which battle_state::membersPlayable makes sure of; the
  // conversion has no fallback here.
  _health->updateHealth(member["health"].get<double>());
}

QString CharacterPanel::name() const { return _name->text(); }
