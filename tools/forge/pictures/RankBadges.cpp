/*
 * Draws one badge image for each rank record and saves them together as one atlas. A badge is
 * painted from back to front on its own picture, from rays, wings and laurels through the
 * medallion, crown and stars to the ribbon, and is then laid over its own blurred shadow. The rank
 * number alone picks the metal, gem, scale and ornaments, while the name affects only the ribbon.
 * The drawing helpers work around an origin at the medallion's centre, so they depend on the
 * translate and scale that badge sets first.
 */
#include "pictures/RankBadges.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "pictures/AtlasGrid.h"
#include "pictures/CatalogArt.h"
#include "pictures/DrawKit.h"
#include "pictures/Glow.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"
#include "pictures/RankMetals.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;

// The two points are in the painter's current coordinates, so the gradient turns and mirrors with
// the feather or leaf being drawn.
QLinearGradient metalLight(const Metal& metal, QPointF from, QPointF to) {
  QLinearGradient light(from, to);
  light.setColorAt(0, metal.light);
  light.setColorAt(0.5, metal.mid);
  light.setColorAt(1, metal.dark);
  return light;
}

QPen inkPen(qreal width) { return QPen(QColor(palette::ink), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A side of 1 gives the right wing and -1 its mirror image. Feathers are drawn from the last to
// the first, so the topmost and longest, 62 long at -58 degrees, ends up over the others. With
// five feathers the lowest is 42 long at 2 degrees.
void drawWing(QPainter& painter, const Metal& metal, int feathers, qreal side) {
  painter.save();
  painter.scale(side, 1);
  for (int i = feathers - 1; i >= 0; --i) {
    painter.save();
    painter.translate(36, -6);
    painter.rotate(-58 + i * 15);
    QPainterPath feather;
    feather.addEllipse(QRectF(0, -7, 62 - i * 5, 14));
    painter.setPen(inkPen(1.6));
    painter.setBrush(metalLight(metal, QPointF(0, -7), QPointF(0, 7)));
    painter.drawPath(feather);
    painter.restore();
  }
  painter.restore();
}

// Leaves along the lower left of a circle round the medallion (side -1 mirrors it).
void drawLaurel(QPainter& painter, qreal side) {
  painter.save();
  painter.scale(side, 1);
  const Metal leaf{QColor(0xc8e6a0), QColor(0x5f9a3a), QColor(0x2a4a18)};
  for (int i = 0; i < 6; ++i) {
    // The angles run from 112 to 197 degrees and y grows downwards, so the leaves climb from near
    // the bottom to just above the middle of the left side.
    const qreal degrees = 112 + i * 17;
    const qreal radians = degrees * std::numbers::pi / 180;
    painter.save();
    painter.translate(62 * std::cos(radians), 62 * std::sin(radians));
    // Lays the leaf along the circle's tangent, pointing the way the angles climb.
    painter.rotate(degrees + 90);
    QPainterPath blade;
    blade.moveTo(-4, 0);
    blade.quadTo(6, -8, 18, 0);
    blade.quadTo(6, 8, -4, 0);
    painter.setPen(inkPen(1.2));
    painter.setBrush(metalLight(leaf, QPointF(0, -6), QPointF(0, 6)));
    painter.drawPath(blade);
    painter.restore();
  }
  painter.restore();
}

// The base at y -50 meets the top of the medallion, whose radius is 52, and the middle tip at -82
// stays inside the cell because the origin is 92 below its top edge.
void drawCrown(QPainter& painter, const Metal& metal) {
  QPainterPath crown;
  crown.moveTo(-26, -50);
  crown.lineTo(-30, -76);
  crown.lineTo(-14, -62);
  crown.lineTo(0, -82);
  crown.lineTo(14, -62);
  crown.lineTo(30, -76);
  crown.lineTo(26, -50);
  crown.closeSubpath();
  painter.setPen(inkPen(2));
  painter.setBrush(metalLight(metal, QPointF(0, -82), QPointF(0, -50)));
  painter.drawPath(crown);
  painter.setBrush(QColor(0xff, 0xf4, 0xd0));
  for (const QPointF tip : {QPointF(-30, -76), QPointF(0, -82), QPointF(30, -76)}) painter.drawEllipse(tip, 3.5, 3.5);
}

QImage badge(int rank, const QString& name) {
  const QSize size = rankGrid.cell;
  // Counts 1, 2, 3 within each metal: rank 6 gives 5 % 3 + 1 = 3 and rank 7 starts again at 1.
  const int stars = (rank - 1) % 3 + 1;
  const Metal metal = metalOfRank(rank);
  // Rank 7 falls in the gold group, so rays, crown and stars stay gold whatever the badge's own
  // metal is.
  const Metal gold = metalOfRank(7);

  QImage art = blankPicture(size);
  QPainter painter(&art);
  prepare(painter);
  painter.translate(98, 92);
  // Grows from 0.8 at rank 1 to 1.0 at rank 11, where the widest ribbon, 94 to each side, still
  // fits the 98 between the centre and the cell's edge.
  painter.scale(0.8 + 0.02 * (rank - 1), 0.8 + 0.02 * (rank - 1));

  if (rank >= 9) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(gold.light, rank == 11 ? 150 : 90));
    for (int i = 0; i < 16; ++i) {
      painter.save();
      painter.rotate(i * 22.5);
      painter.drawPolygon(QPolygonF({QPointF(0, -20), QPointF(96, -5), QPointF(96, 5), QPointF(0, 20)}));
      painter.restore();
    }
    painter.restore();
  }
  if (rank >= 7) {
    const int feathers = rank >= 11 ? 5 : rank >= 9 ? 4 : 3;
    drawWing(painter, metal, feathers, -1);
    drawWing(painter, metal, feathers, 1);
  }
  if (rank >= 4) {
    drawLaurel(painter, 1);
    drawLaurel(painter, -1);
  }

  const QPainterPath outer = polygonPath(QPointF(0, 0), 52, 6, -90);
  painter.setPen(inkPen(2.5));
  painter.setBrush(metalLight(metal, QPointF(-40, -52), QPointF(40, 52)));
  painter.drawPath(outer);
  painter.setPen(QPen(withAlpha(metal.light, 200), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(polygonPath(QPointF(0, 0), 44, 6, -90));
  QRadialGradient gemLight(QPointF(-10, -12), 46);
  gemLight.setColorAt(0, lighter(gemOfRank(rank), 0.5));
  gemLight.setColorAt(0.6, gemOfRank(rank));
  gemLight.setColorAt(1, darker(gemOfRank(rank), 0.5));
  painter.setPen(inkPen(2));
  painter.setBrush(gemLight);
  painter.drawEllipse(QPointF(0, 0), 34, 34);
  // Two digits take the smaller size to stay inside the gem, whose radius is 34.
  const QPainterPath numeral = textPath(QString::number(rank), pictureFont(rank >= 10 ? 34 : 40, QFont::Black), QPointF(0, 0));
  drawLettering(painter, numeral, QColor(palette::ivory), QColor(palette::ink), 2.2);

  // Crowned ranks carry their stars on the crown's brow and beside it.
  const bool crowned = rank >= 10;
  if (crowned) drawCrown(painter, gold);
  for (int i = 0; i < stars; ++i) {
    // Without a crown the stars are centred 22 apart, so three sit at -22, 0 and 22, the outer two
    // 3.3 lower. Rank 10 has a single smaller star in the middle of the crown, and rank 11 has one
    // on each side of it.
    const qreal x = crowned ? (stars == 1 ? 0 : (i == 0 ? -44 : 44)) : (i - (stars - 1) / 2.0) * 22;
    const qreal y = crowned ? (stars == 1 ? -58 : -62) : -66 + std::abs(x) * 0.15;
    painter.setPen(inkPen(1.6));
    painter.setBrush(metalLight(gold, QPointF(x, y - 10), QPointF(x, y + 10)));
    painter.drawPath(starPath(QPointF(x, y), crowned && stars == 1 ? 8 : 10, crowned && stars == 1 ? 3.5 : 4.4, 5));
  }

  // The ribbon with the rank's name, widened for a long name rather than shrinking it
  // past reading.
  const QString label = name.toUpper();
  // Half the label's width at size 12 plus 22 for the margin, then held between 74 and 94. A label
  // 120 wide gives 82, which leaves 2 * 82 - 40 = 124 for the lettering.
  const qreal needed = QFontMetricsF(pictureFont(12, QFont::ExtraBold)).horizontalAdvance(label) / 2 + 22;
  const qreal half = std::clamp(needed, 74.0, 94.0);
  QPainterPath ribbon;
  ribbon.moveTo(-half, 46);
  ribbon.lineTo(half, 46);
  ribbon.lineTo(half - 8, 60);
  ribbon.lineTo(half, 74);
  ribbon.lineTo(-half, 74);
  ribbon.lineTo(-half + 8, 60);
  ribbon.closeSubpath();
  painter.setPen(inkPen(2));
  QLinearGradient cloth(0, 46, 0, 74);
  cloth.setColorAt(0, lighter(QColor(palette::crimson), 0.2));
  cloth.setColorAt(1, darker(QColor(palette::crimson), 0.3));
  painter.setBrush(cloth);
  painter.drawPath(ribbon);
  if (!label.isEmpty()) {
    drawLettering(painter, textPath(label, fittedFont(label, 15, 2 * half - 40, QFont::ExtraBold), QPointF(0, 60)),
                  QColor(palette::ivory), QColor(palette::ink), 1.2);
  }
  // Painting on art ends here, before the image is read as the source of the glows.
  painter.end();

  QImage cell = blankPicture(size);
  QPainter out(&cell);
  // The shadow goes down first, 3 pixels lower than the badge. Rank 11 gets a gold halo between
  // the shadow and the badge.
  out.drawImage(QPointF(0, 3), glowOf(art, QColor(0, 0, 0, 150), 6));
  if (rank == 11) out.drawImage(0, 0, glowOf(art, withAlpha(gold.light, 200), 12));
  out.drawImage(0, 0, art);
  return cell;
}

}  // namespace

void forgeRankBadges(const wire::Json& ranks, const std::filesystem::path& picturesDir) {
  std::vector<std::pair<int, QImage>> badges;
  for (size_t i = 0; i < ranks.size(); ++i) {
    const int id = recordId(ranks[i], "id_rank", static_cast<int>(i));
    badges.emplace_back(id, badge(id, englishMember(ranks[i], "names")));
  }
  savePicture(assembleAtlas(rankGrid, badges), picturesDir / "rankpics.png");
}

}  // namespace forge
