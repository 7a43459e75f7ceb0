/*
 * Builds the style sheet text for the battle screen's rows and windows; each rule opens with
 * #name, so it matches one object name and leaves the widget's other children unstyled.
 */
#include "ingame/battle/BattleColours.h"

QString battle_colours::rgba(const QColor& colour) {
  return QStringLiteral("rgba(%1, %2, %3, %4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
}

QString battle_colours::teamStyle(const QString& name, const QString& frame) {
  return QStringLiteral("#%1 { border: 3px solid %2; border-radius: 6px; }").arg(name, frame);
}

QString battle_colours::windowStyle(const QString& name, const QColor& colour) {
  return QStringLiteral("#%1 { background-color: %2; border: 1px solid rgba(255, 255, 255, 60); border-radius: 4px; }")
      .arg(name, rgba(colour));
}
