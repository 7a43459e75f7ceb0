#pragma once
// The battle screen's colours as style sheets: the team rows (framed while their side acts)
// and the windows in the options' battle-window colour.
#include <QColor>
#include <QString>

namespace battle_colours {

inline const QString kOwnTurn = QStringLiteral("#e23232");
inline const QString kEnemyTurn = QStringLiteral("#32e2c7");
inline const QString kIdle = QStringLiteral("transparent");

QString rgba(const QColor& colour);
// A team row named name, framed in frame.
QString teamStyle(const QString& name, const QString& frame);
// A window named name on colour.
QString windowStyle(const QString& name, const QColor& colour);

}  // namespace battle_colours
