/*
 * Paints and saves the two fallback pictures. Both go through the same layers: a lit tile that
 * fills the square, the motif, then a frame that must come last so that it covers whatever reaches
 * the border. They differ in the base colour and in the motif, a bust for one and the crest for
 * the other.
 */
#include "pictures/DefaultPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "pictures/Crest.h"
#include "pictures/DrawKit.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;

// Both are shown as the 75 x 75 corner of the picture, so they are exactly that size.
constexpr QSize pictureSize(75, 75);

void drawTile(QPainter& painter, const QColor& base) {
  const QRectF rect(QPointF(0, 0), pictureSize);
  // The light sits up and left of the middle. The bottom right corner is about 71 pixels away,
  // beyond the radius of 64, so it holds the darkest colour.
  QRadialGradient light(QPointF(28, 22), 64);
  light.setColorAt(0, lighter(base, 0.25));
  light.setColorAt(1, darker(base, 0.45));
  painter.fillRect(rect, light);
}

QImage defaultUserpic() {
  QImage picture = blankPicture(pictureSize);
  QPainter painter(&picture);
  prepare(painter);
  drawTile(painter, QColor(palette::navy));
  // A plain bust: head and shoulders in a pale steel, no face, nobody in particular.
  QLinearGradient steel(0, 14, 0, 75);
  steel.setColorAt(0, QColor(0xc8, 0xd2, 0xde));
  steel.setColorAt(1, QColor(0x6c, 0x7e, 0x94));
  QPainterPath bust;
  bust.addEllipse(QPointF(37.5, 29), 12.5, 14);
  // The shoulders run down to y 75, the picture's lower edge, so the bust looks cut off by the
  // frame. Their top at 47 stays clear of the head, which ends at 43.
  QPainterPath shoulders(QPointF(11, 75));
  shoulders.cubicTo(11, 54, 24, 47, 37.5, 47);
  shoulders.cubicTo(51, 47, 64, 54, 64, 75);
  shoulders.closeSubpath();
  bust = bust.united(shoulders);
  painter.setPen(QPen(QColor(palette::ink), 1.5));
  painter.setBrush(steel);
  painter.drawPath(bust);
  drawFrame(painter, QRectF(QPointF(0, 0), pictureSize), 0, lighter(QColor(palette::navy), 0.35), QColor(palette::ink));
  return picture;
}

QImage defaultClanpic() {
  QImage picture = blankPicture(pictureSize);
  QPainter painter(&picture);
  prepare(painter);
  drawTile(painter, darker(QColor(palette::crimson), 0.35));
  // At radius 31 the top point reaches y 7.5 and the lower two about x 11 and 64, clear of the
  // frame.
  drawCrest(painter, QPointF(37.5, 38.5), 31, QColor(palette::gold), QColor(palette::navy));
  drawFrame(painter, QRectF(QPointF(0, 0), pictureSize), 0, lighter(QColor(palette::crimson), 0.35), QColor(palette::ink));
  return picture;
}

}  // namespace

void forgeDefaultPictures(const std::filesystem::path& picturesDir) {
  savePicture(defaultUserpic(), picturesDir / "default_userpic.png");
  savePicture(defaultClanpic(), picturesDir / "default_clanpic.png");
}

}  // namespace forge
