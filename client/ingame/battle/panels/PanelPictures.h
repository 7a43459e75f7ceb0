#pragma once
// The pictures of the battle panels: cells of the catalog's atlases (platform/AtlasPicture)
// and the client's own pictures by name. Either is a null pixmap when it is not there.
#include <QPixmap>

#include "platform/AtlasPicture.h"

// A downloaded client picture ("dead_character", "skill_use", ...).
QPixmap clientPicture(const char* name);
