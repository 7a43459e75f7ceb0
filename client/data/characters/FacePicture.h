#pragma once
// A character's 90 x 90 cell of the faces atlas; a null pixmap while the atlas is not loaded.
#include <QPixmap>

class Character;

QPixmap facePicture(const Character& character);
