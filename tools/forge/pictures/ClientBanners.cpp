/*
 * Draws the emblem banner and the sheet of three battle tiles. The emblem is painted whole on its
 * own layer, so that one shadow can be made from all of it. The tiles share one loop, whose index
 * picks the tone, the title and the mark, so these three must keep the same order.
 */
#include "pictures/ClientBanners.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <array>

#include "pictures/Crest.h"
#include "pictures/DrawKit.h"
#include "pictures/Glow.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"
#include "pictures/Symbols.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;

// Draws the band with both ends cut in to a point at mid height. For a band from 12 to 408 and a
// notch of 18, the points lie at x 30 and 390.
QPainterPath ribbonPath(const QRectF& band, qreal notch) {
  QPainterPath ribbon;
  ribbon.moveTo(band.left(), band.top());
  ribbon.lineTo(band.right(), band.top());
  ribbon.lineTo(band.right() - notch, band.center().y());
  ribbon.lineTo(band.right(), band.bottom());
  ribbon.lineTo(band.left(), band.bottom());
  ribbon.lineTo(band.left() + notch, band.center().y());
  ribbon.closeSubpath();
  return ribbon;
}

// The mark of each battle kind: a climbing star, a bolt, a locked seal.
QPainterPath battleMark(int kind) {
  if (kind == 0) {
    QPainterPath steps;
    // The steps share a bottom edge, since (14 - 12i) + (12 + 12i) is 26 for any i; only their
    // tops climb, from 14 to 2 to -10.
    for (int i = 0; i < 3; ++i) steps.addRoundedRect(QRectF(-24 + i * 17, 14 - i * 12, 14, 12 + i * 12), 2, 2);
    // Uniting the shapes gives one outline, so the pen does not draw seams where parts overlap.
    return steps.united(starPath(QPointF(10, -22), 11, 4.6, 5));
  }
  if (kind == 1) {
    QPainterPath bolt;
    bolt.moveTo(6, -30);
    bolt.lineTo(-16, 4);
    bolt.lineTo(-2, 4);
    bolt.lineTo(-8, 30);
    bolt.lineTo(16, -6);
    bolt.lineTo(2, -6);
    bolt.closeSubpath();
    return bolt;
  }
  // Any kind other than 0 and 1 gets the lock.
  QPainterPath lock;
  lock.addRoundedRect(QRectF(-17, -6, 34, 28), 5, 5);
  QPainterPath shackle(QPointF(-10, -6));
  shackle.lineTo(-10, -14);
  // Starts at 180 degrees, the point (-10, -14) where the line ended, and sweeps clockwise over
  // the top to (10, -14).
  shackle.arcTo(QRectF(-10, -26, 20, 24), 180, -180);
  shackle.lineTo(10, -6);
  // The shackle is an open line, so it is turned into a filled band 6 wide before it can be united
  // with the body. The keyhole is cut out last.
  QPainterPathStroker stroker;
  stroker.setWidth(6);
  QPainterPath key;
  key.addEllipse(QPointF(0, 5), 4, 4);
  key.addRect(QRectF(-1.6, 6, 3.2, 9));
  return lock.united(stroker.createStroke(shackle)).subtracted(key);
}

}  // namespace

QImage banners() {
  const QSize size(420, 110);
  QImage art = blankPicture(size);
  {
    QPainter painter(&art);
    prepare(painter);
    const QPainterPath ribbon = ribbonPath(QRectF(12, 34, 396, 42), 18);
    QLinearGradient cloth(0, 34, 0, 76);
    cloth.setColorAt(0, lighter(QColor(palette::navy), 0.22));
    cloth.setColorAt(1, darker(QColor(palette::navy), 0.35));
    painter.setPen(QPen(QColor(palette::ink), 2));
    painter.setBrush(cloth);
    painter.drawPath(ribbon);
    painter.setPen(QPen(QColor(palette::gold), 1.5));
    painter.drawLine(QPointF(34, 40), QPointF(386, 40));
    painter.drawLine(QPointF(34, 70), QPointF(386, 70));
    painter.setPen(QPen(lighter(QColor(palette::crimson), 0.1), 3));
    painter.drawLine(QPointF(46, 55), QPointF(160, 55));
    painter.drawLine(QPointF(260, 55), QPointF(374, 55));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(palette::gold));
    // The marks sit 6 beyond the ends of the crimson lines: 46 - 6 = 40 and 160 + 6 = 166,
    // mirrored about x 210.
    for (const qreal x : {40.0, 166.0, 254.0, 380.0}) painter.drawPath(polygonPath(QPointF(x, 55), 5, 4, 0));
    // Painted last, over the gap from 160 to 260 that the crimson lines leave.
    drawCrest(painter, QPointF(210, 55), 50, QColor(palette::gold), QColor(palette::crimson));
  }
  QImage picture = blankPicture(size);
  QPainter painter(&picture);
  // Shifted down by 3, the dark glow reads as a shadow below the ribbon.
  painter.drawImage(QPointF(0, 3), glowOf(art, QColor(0, 0, 0, 170), 6));
  painter.drawImage(0, 0, art);
  return picture;
}

QImage battleBanners() {
  const QSize cell(300, 110);
  const std::array<QColor, 3> tones = {QColor(palette::crimson), QColor(0x2f, 0x6f, 0xc0), QColor(0x6a, 0x3c, 0xa8)};
  const std::array<QString, 3> titles = {QStringLiteral("LADDER"), QStringLiteral("QUICK"), QStringLiteral("PRIVATE")};
  QImage sheet = blankPicture(QSize(cell.width() * 3, cell.height()));
  QPainter painter(&sheet);
  prepare(painter);
  for (int i = 0; i < 3; ++i) {
    const QRectF rect(i * cell.width(), 0, cell.width(), cell.height());
    const QColor tone = tones[static_cast<size_t>(i)];
    painter.save();
    QPainterPath tile;
    tile.addRoundedRect(rect.adjusted(3, 3, -3, -3), 10, 10);
    // The clip rounds the corners of the fills. It has to be lifted by restore before the frame,
    // which is inset by only 2 and would lose its outer edge to a clip inset by 3.
    painter.setClipPath(tile);
    QLinearGradient light(rect.topLeft(), rect.bottomRight());
    light.setColorAt(0, lighter(tone, 0.15));
    light.setColorAt(1, darker(tone, 0.6));
    painter.fillRect(rect, light);
    drawSoftLights(painter, rect, 12, static_cast<std::uint32_t>(40 + i), withAlpha(lighter(tone, 0.6), 60), 26);
    // Centred on the same point as the mark below, which it lights from behind.
    QRadialGradient spot(rect.left() + 62, rect.center().y(), 60);
    spot.setColorAt(0, withAlpha(lighter(tone, 0.5), 120));
    spot.setColorAt(1, withAlpha(tone, 0));
    painter.fillRect(rect, spot);
    painter.restore();

    painter.save();
    // battleMark draws around the origin, so this move places it: at (62, 55) in the first tile
    // and (362, 55) in the second.
    painter.translate(rect.left() + 62, rect.center().y());
    painter.setPen(QPen(QColor(palette::ink), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(palette::ivory));
    painter.drawPath(battleMark(i));
    painter.restore();

    drawLettering(painter, textPath(titles[static_cast<size_t>(i)], pictureFont(30, QFont::ExtraBold), QPointF(rect.left() + 190, 46)),
                  QColor(palette::ivory), QColor(palette::ink), 2);
    QFont small = pictureFont(15, QFont::Bold);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    drawLettering(painter, textPath(QStringLiteral("BATTLE"), small, QPointF(rect.left() + 190, 76)), lighter(tone, 0.7),
                  QColor(palette::ink), 1.2);
    // Drawn after the fills so that it covers their rounded edge.
    drawFrame(painter, rect.adjusted(2, 2, -2, -2), 10, withAlpha(lighter(tone, 0.6), 220), QColor(palette::ink));
  }
  return sheet;
}

}  // namespace forge
