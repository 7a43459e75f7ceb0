#pragma once
// The six symbols of the game's art kinds: a character's emblem and a skill's kind.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <optional>
#include <string_view>

namespace forge {

enum class SymbolKind { Blade, Fist, Spell, Aura, Shield, Heal };
inline constexpr int symbolKindCount = 6;

// "blade", "fist", "spell", "aura", "shield", "heal"; anything else is none.
std::optional<SymbolKind> symbolKindNamed(std::string_view name);

struct SymbolStyle {
  QColor fill;
  QColor outline;
  QColor inset;  // the inner flame, the shield's rim, the fist's creases
  qreal outlineWidth = 2;
};

// The symbol's outline in a 100 x 100 box.
QPainterPath symbolPath(SymbolKind kind);
// Draws the symbol filling box (a square), lit from above.
void drawSymbol(QPainter& painter, SymbolKind kind, const QRectF& box, const SymbolStyle& style);

}  // namespace forge
