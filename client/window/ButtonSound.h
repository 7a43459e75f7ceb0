#pragma once
// A button's sound node: a player on the mixer named after the node ("SFX_MouseClick",
// "SFX_MouseOver"), a child of the button, that plays one client sound when the button is
// clicked or the pointer enters or leaves it.
#include <QString>

class QAbstractButton;

namespace ButtonSound {

enum class When { Clicked, PointerEnters, PointerLeaves };

inline const QString kClickNode = QStringLiteral("SFX_MouseClick");
inline const QString kOverNode = QStringLiteral("SFX_MouseOver");
inline const QString kClickSound = QStringLiteral("sfx_mouse_click");
inline const QString kOverSound = QStringLiteral("sfx_mouse_over");

void attach(QAbstractButton* button, const QString& node, const QString& sound, When when);

}  // namespace ButtonSound
