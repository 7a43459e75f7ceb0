/*
 * Cuts a character's face out of the atlas held by the service its record belongs to.
 */
#include "data/characters/FacePicture.h"

#include "data/characters/Characters.h"
#include "platform/AtlasPicture.h"

namespace {

// Must equal the cell size used in Character::getFacepicOffset, or the cut would take in parts of
// neighbouring faces.
constexpr int kFaceSize = 90;

}  // namespace

QPixmap facePicture(const Character& character) {
  return atlasPicture(character.characters().facepics, character.getFacepicOffset(), QSize(kFaceSize, kFaceSize));
}
