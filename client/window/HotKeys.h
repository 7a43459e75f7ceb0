#pragma once
// The frame's input actions and the keys bound to them. Esc acts when it is released, the
// function keys when they are pressed; a held key's repeats trigger nothing.
#include <QString>

class QKeyEvent;

namespace HotKeys {

inline const QString kEsc = QStringLiteral("esc_pressed");
inline const QString kF1 = QStringLiteral("f1_pressed");
inline const QString kF2 = QStringLiteral("f2_pressed");
inline const QString kF4 = QStringLiteral("f4_pressed");
inline const QString kF5 = QStringLiteral("f5_pressed");

// The one action the key event triggers, or an empty text.
QString actionFor(const QKeyEvent& event);

}  // namespace HotKeys
