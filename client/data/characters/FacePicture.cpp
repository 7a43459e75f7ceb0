#include "data/characters/FacePicture.h"

#include "data/characters/Characters.h"

namespace {

constexpr int kFaceSize = 90;

}  // namespace

QPixmap facePicture(const Character& character) {
  const QImage& atlas = character.characters().facepics;
  if (atlas.isNull()) return {};
  const QRect cell(character.getFacepicOffset(), QSize(kFaceSize, kFaceSize));
  if (!atlas.rect().contains(cell)) return {};
  return QPixmap::fromImage(atlas.copy(cell));
}
