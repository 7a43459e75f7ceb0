#pragma once
// A picture of the local cache that the client also ships a default of ("main_background",
// "battle_background"): the cached one when it reads as a picture, else the shipped one.
#include <QPixmap>
#include <QString>

QPixmap cachedOrShippedPicture(const QString& picture);
