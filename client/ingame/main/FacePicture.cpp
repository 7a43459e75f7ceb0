#include "ingame/main/FacePicture.h"

#include "data/characters/Characters.h"
#include "singletons/GlobalServices.h"
#include "window/AtlasPicture.h"

namespace {

constexpr int kFaceSize = 90;

}  // namespace

QPixmap facePicture(const Character& character) {
  return atlasPicture(services().characters().facepics, character.getFacepicOffset(), QSize(kFaceSize, kFaceSize));
}
