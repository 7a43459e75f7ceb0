#pragma once
// The pictures of the battle panels: cells of the catalog's atlases and the client's own
// pictures by name. Either is a null pixmap when it is not there.
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>

// One cell of an atlas; null when the atlas is not loaded or the cell lies outside it.
QPixmap atlasPicture(const QImage& atlas, QPoint offset, QSize size);

// A downloaded client picture ("dead_character", "skill_use", ...).
QPixmap clientPicture(const char* name);
