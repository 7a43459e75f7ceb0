/*
 * A face button that stays hidden until it is given the id of a character that can be found.
 */
#include "missions/MissionCharacterBase.h"

#include "data/characters/Character.h"
#include "data/characters/Characters.h"
#include "data/characters/FacePicture.h"
#include "singletons/GlobalServices.h"

namespace {

constexpr QSize kFace(72, 72);

}  // namespace

MissionCharacterBase::MissionCharacterBase(QWidget* parent) : QPushButton(parent) {
  setObjectName(QStringLiteral("CharacterBase"));
  setProperty("faceSlot", true);
  setFixedSize(kFace + QSize(8, 8));
  setIconSize(kFace);
  setCursor(Qt::PointingHandCursor);
  hide();
}

void MissionCharacterBase::initMissionCharacter(qint64 id) {
  _character = id;
  const Character* character = services().characters().getCharacter(id);
  // The id is already stored at this point; an unknown one leaves icon, tooltip and visibility as
  // they were.
  if (character == nullptr) return;
  setIcon(facePicture(*character));
  setToolTip(character->getName());
  show();
}
