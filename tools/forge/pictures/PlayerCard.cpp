/*
 * Paints two sheets for the player card, backgrounds and heroes, three cells to a row. For ranks 1
 * to 11 the sheet functions paint a cell and place it at the corner worked out from the rank. The
 * rank's metal and gem colours drive both cells, so a background and its hero match. The hero gets
 * a layer of its own first, because its glow is made from that layer's alpha.
 */
#include "pictures/PlayerCard.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <array>

#include "pictures/Crest.h"
#include "pictures/DrawKit.h"
#include "pictures/Figure.h"
#include "pictures/Glow.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"
#include "pictures/RankMetals.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;

constexpr int playerCardRanks = 11;
constexpr QSize backgroundCell(374, 150);
constexpr QSize renderCell(207, 150);
// Rounds up: 11 ranks give 13 / 3 = 4 rows, and the twelfth cell stays transparent.
constexpr int rows = (playerCardRanks + 2) / 3;

QImage cardBackground(int rank) {
  const QRectF rect(QPointF(0, 0), backgroundCell);
  const Metal metal = metalOfRank(rank);
  const QColor gem = gemOfRank(rank);
  QImage cell = blankPicture(backgroundCell);
  QPainter painter(&cell);
  prepare(painter);
  clipToTile(painter, rect, 8);
  // Dark on the left where the card's lines are written, the rank's light on the right.
  QLinearGradient base(0, 0, 374, 0);
  base.setColorAt(0, darker(QColor(palette::navy), 0.35));
  base.setColorAt(0.45, QColor(palette::navy));
  base.setColorAt(1, palette::mix(QColor(palette::navy), gem, 0.55));
  painter.fillRect(rect, base);
  QRadialGradient glow(QPointF(290, 70), 150);
  glow.setColorAt(0, withAlpha(lighter(gem, 0.3), 110));
  glow.setColorAt(1, withAlpha(gem, 0));
  painter.fillRect(rect, glow);
  painter.setPen(QPen(withAlpha(metal.light, 13), 9));
  // The slanted stripes start and end 10 pixels above and below the cell, so the clip hides their
  // ends.
  for (int x = 120; x < 520; x += 26) painter.drawLine(QPointF(x, 160), QPointF(x - 150, -10));
  painter.setOpacity(0.12);
  drawCrest(painter, QPointF(300, 75), 70, metal.mid, darker(gem, 0.3));
  painter.setOpacity(1);
  painter.setClipping(false);
  painter.setPen(QPen(metal.mid, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);
  painter.setPen(QPen(withAlpha(metal.light, 140), 1));
  painter.drawRoundedRect(rect.adjusted(4.5, 4.5, -4.5, -4.5), 5, 5);
  return cell;
}

// The hero grows grander with the rank: shoulder plates, then a cape, then a halo.
QImage cardRender(int rank) {
  static const std::array<SymbolKind, 6> poses = {SymbolKind::Blade, SymbolKind::Fist, SymbolKind::Spell,
                                                  SymbolKind::Shield, SymbolKind::Aura, SymbolKind::Heal};
  const Metal metal = metalOfRank(rank);
  // Poses repeat after six ranks, so rank 7 holds the blade again; rank must be at least 1 to stay
  // inside the array. The flags set below replace whatever characterLook chose.
  FigureLook look = characterLook(rank + 40, gemOfRank(rank), metal.mid, poses[static_cast<size_t>((rank - 1) % 6)], false);
  look.pauldrons = rank >= 4;
  look.cape = rank >= 7;
  look.halo = rank >= 11;
  look.glowingEyes = rank >= 10;
  if (look.glowingEyes) look.eyes = metal.light;

  QImage hero = blankPicture(renderCell);
  {
    QPainter painter(&hero);
    prepare(painter);
    // At scale 1.3 the frame is 130 wide, and (207 - 130) / 2 = 38.5 centres it; the cell's 150
    // rows reach down to about 109 of the figure's 200 units.
    painter.translate(38.5, 8);
    painter.scale(1.3, 1.3);
    drawFigure(painter, look, 1.3);
  }
  QImage cell = blankPicture(renderCell);
  QPainter painter(&cell);
  painter.drawImage(0, 0, glowOf(hero, withAlpha(lighter(gemOfRank(rank), 0.3), 90 + rank * 12), 10));
  painter.drawImage(0, 0, hero);
  // The card cuts the hero off at its lower edge; a fade keeps that edge soft.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  // Only the alpha of the fade counts in this mode: rows down to 110 keep their full strength, row
  // 130 keeps half, and the glow fades along with the hero.
  QLinearGradient fade(0, 110, 0, 150);
  fade.setColorAt(0, QColor(0, 0, 0, 255));
  fade.setColorAt(1, QColor(0, 0, 0, 0));
  painter.fillRect(QRectF(QPointF(0, 0), renderCell), fade);
  return cell;
}

QPoint backgroundCorner(int rank) { return QPoint(374 * ((rank - 1) % 3), 150 * ((rank - 1) / 3)); }

// Cells are 207 wide on a pitch of 208, which leaves one clear column at the left of each; rank 5
// goes to (209, 150).
QPoint renderCorner(int rank) { return QPoint(208 * ((rank - 1) % 3) + 1, 150 * ((rank - 1) / 3)); }

}  // namespace

QImage playerCardBackgrounds() {
  QImage sheet = blankPicture(QSize(374 * 3, 150 * rows));
  QPainter painter(&sheet);
  for (int rank = 1; rank <= playerCardRanks; ++rank) painter.drawImage(backgroundCorner(rank), cardBackground(rank));
  return sheet;
}

QImage playerCardRenders() {
  QImage sheet = blankPicture(QSize(208 * 3, 150 * rows));
  QPainter painter(&sheet);
  for (int rank = 1; rank <= playerCardRanks; ++rank) painter.drawImage(renderCorner(rank), cardRender(rank));
  return sheet;
}

}  // namespace forge
