/*
 * Turns a blank picture button into a tile for one record: an init method stores the id that
 * recordId() later hands back, then sets the object name, tooltip, picture and fixed size.
 */
#include "window/manual/ManualTile.h"

#include "data/characters/Character.h"
#include "data/characters/Characters.h"
#include "data/skills/Skill.h"
#include "data/skills/Skills.h"
#include "singletons/GlobalServices.h"
#include "platform/AtlasPicture.h"

namespace {

constexpr QSize kFaceCell(90, 90);
constexpr QSize kSkillCell(75, 75);

}  // namespace

ManualTile::ManualTile(QWidget* parent) : QToolButton(parent) {
  setCursor(Qt::PointingHandCursor);
  // A picture button: its picture fills it.
  setProperty("faceSlot", true);
}

void ManualTile::initCharacterBase(const Character& character) {
  _id = character.getID();
  setObjectName(QStringLiteral("CharacterBase"));
  setToolTip(character.getName());
  // The 90 by 90 atlas cell is shown at 72 - 6 = 66 pixels a side, which leaves 3 pixels free
  // around the face.
  setIcon(atlasPicture(services().characters().facepics, character.getFacepicOffset(), kFaceCell));
  setIconSize(QSize(kCharacterTile - 6, kCharacterTile - 6));
  setFixedSize(kCharacterTile, kCharacterTile);
  setVisible(true);
}

void ManualTile::initBaseSkill(const Skill& skill) {
  _id = skill.getID();
  setObjectName(QStringLiteral("SkillBase"));
  setToolTip(skill.getName());
  setIcon(atlasPicture(services().skills().skillpics, skill.getSkillpicOffset(), kSkillCell));
  // The same margin as on a face tile: 60 - 6 = 54 pixels of icon.
  setIconSize(QSize(kSkillTile - 6, kSkillTile - 6));
  setFixedSize(kSkillTile, kSkillTile);
  setVisible(true);
}
