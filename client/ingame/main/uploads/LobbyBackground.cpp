/*
 * Puts one picture on a label; being that label's child, the object is destroyed along with it.
 */
#include "ingame/main/uploads/LobbyBackground.h"

#include <QLabel>
#include <QPixmap>

#include "window/ShippedPicture.h"

LobbyBackground::LobbyBackground(QLabel& background) : QObject(&background), _background(background) {}

void LobbyBackground::selection_bg_updated() {
  _background.setPixmap(cachedOrShippedPicture(QStringLiteral("main_background")));
}
