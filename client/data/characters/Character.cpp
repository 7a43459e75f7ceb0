/*
 * Reads a character's fields from its record on each call, and works out from the id where its
 * pictures sit in the atlases.
 */
#include "data/characters/Character.h"

#include "data/AtlasCell.h"
#include "data/characters/Characters.h"
#include "data/missions/Mission.h"
#include "wire/Fields.h"

Character::Character(Characters& characters, qint64 position)
    : CatalogRecord(characters, position), _characters(characters) {}

QString Character::getName() const { return text("name"); }

QString Character::getDescription(const QString& language) const {
  return textIn("descriptions", language.toStdString());
}

QString Character::getTags() const { return text("tags"); }

// Compares whole ids as text, so 1 doesn't match a character whose only tag is 12. An id that
// can't be turned into text matches nothing.
bool Character::hasTag(const wire::Json& id) const {
  const auto tag = wire::toText(id);
  return tag && parts("tags").contains(QString::fromStdString(*tag));
}

qint64 Character::getPosition() const { return whole("position"); }

bool Character::isPublic() const { return truth("public"); }

bool Character::isSecret() const { return truth("secret"); }

qint64 Character::getDefaultRenderBG() const { return whole("default_renderbg"); }

// Null when no mission was set, and also once the mission has been destroyed, because the link is
// a QPointer.
Mission* Character::getUnlockMission() const { return unlockMission; }

void Character::setUnlockMission(Mission* mission) { unlockMission = mission; }

QPoint Character::getFacepicOffset() const { return atlasCellOffset(getID(), 12, 90, 90); }

// Same id and row length as the face, but with the larger cells of the render atlas.
QPoint Character::getRenderpicOffset() const { return atlasCellOffset(getID(), 12, 105, 140); }
