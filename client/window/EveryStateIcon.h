#pragma once
// An icon that shows one picture in every state of its button (normal, pressed, hovered,
// disabled, focused), as the eye buttons of the password fields do.
#include <QIcon>
#include <QPixmap>

QIcon everyStateIcon(const QPixmap& pixmap);
