#pragma once
// One cell of a picture atlas as a pixmap; a null pixmap while the atlas is not loaded or
// when the cell lies outside it.
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>

QPixmap atlasPicture(const QImage& atlas, QPoint offset, QSize size);
