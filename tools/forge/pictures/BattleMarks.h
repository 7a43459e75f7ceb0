#pragma once
// The marks a battle draws over its character pictures and skill buttons.
#include <QImage>

namespace forge {

// 90 x 90, over the face or render background of a character that may be targeted.
QImage characterTarget();
// 90 x 90, the veil over a fallen character's picture.
QImage deadCharacter();
// 75 x 75, the plate behind a skill icon on the skill buttons and the chosen-skill slot.
QImage skillUse();

}  // namespace forge
