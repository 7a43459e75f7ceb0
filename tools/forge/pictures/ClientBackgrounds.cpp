/*
 * Paints the full-window scenes from back to front, so the order of the calls decides what hides
 * what. Sky and glows come first, then ranges, floor or crest, and a vignette closes the scene.
 * The ranges come from fixed seeds, so their outlines stay the same from run to run. The loading
 * picture draws its orbs and crest on layers of their own, because their glows are made from those
 * shapes alone.
 */
#include "pictures/ClientBackgrounds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <numbers>

#include "pictures/Crest.h"
#include "pictures/DrawKit.h"
#include "wire/EnergyColors.h"
#include "pictures/Glow.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"
#include "pictures/SeededRandom.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;

constexpr QSize windowSize(1168, 730);
constexpr QRectF windowRect(0, 0, 1168, 730);

// The last stop goes on beyond the radius with alpha 0, so filling the whole window tints only the
// disc.
void fillRadial(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
  QRadialGradient glow(centre, radius);
  glow.setColorAt(0, colour);
  glow.setColorAt(1, withAlpha(colour, 0));
  painter.fillRect(windowRect, glow);
}

// A mountain line: a few sine waves with sharpened crests, the same for the same seed.
QPainterPath range(std::uint32_t seed, qreal base, qreal height) {
  SeededRandom random(seed);
  std::array<std::pair<qreal, qreal>, 4> waves;  // frequency, phase: each wave finer than the last
  qreal octave = 1;
  for (auto& [frequency, phase] : waves) {
    // Frequency is drawn before phase, wave by wave. Another order, or an extra draw, would change
    // the outline that a seed gives.
    frequency = random.between(0.004, 0.007) * octave;
    phase = random.between(0, 2 * std::numbers::pi);
    octave *= 2.3;
  }
  QPainterPath path(QPointF(0, windowSize.height()));
  // 1168 is a multiple of 4, so the last point falls exactly on the right edge.
  for (int x = 0; x <= windowSize.width(); x += 4) {
    qreal lift = 0, weight = 1;
    for (const auto& [frequency, phase] : waves) {
      // The term peaks at 1 where the sine crosses zero, and the absolute value makes that peak a
      // sharp point, with rounded valleys between.
      lift += weight * (1 - std::abs(std::sin(x * frequency + phase)));
      weight *= 0.42;
    }
    // The weights 1, 0.42, 0.176 and 0.074 add up to about 1.67, so dividing by 1.7 keeps the line
    // between base and base - height. For base 600 and height 190 it never rises above y 410.
    path.lineTo(x, base - height * lift / 1.7);
  }
  path.lineTo(windowSize.width(), windowSize.height());
  path.closeSubpath();
  return path;
}

}  // namespace

QImage mainBackground() {
  QImage picture = blankPicture(windowSize);
  QPainter painter(&picture);
  prepare(painter);
  QLinearGradient sky(0, 0, 0, windowSize.height());
  sky.setColorAt(0, QColor(0x0c, 0x1d, 0x33));
  sky.setColorAt(1, QColor(0x04, 0x0a, 0x14));
  painter.fillRect(windowRect, sky);
  fillRadial(painter, QPointF(330, 210), 520, QColor(0x1a, 0x4a, 0x6e, 120));
  fillRadial(painter, QPointF(930, 620), 460, withAlpha(QColor(palette::crimson), 46));
  drawSoftLights(painter, windowRect.adjusted(0, 0, 0, -200), 46, 7, QColor(0x9c, 0xc8, 0xf0, 46), 54);

  painter.setOpacity(0.08);
  drawCrest(painter, QPointF(860, 300), 210, QColor(0x9c, 0xb8, 0xd8), QColor(palette::navy));
  // Without this the ranges and the mist would be painted at 8 percent as well.
  painter.setOpacity(1);

  // The ranges go from far to near, each lower and darker than the one before. The mist lies over
  // the first two only, since the third is painted after it.
  painter.fillPath(range(11, 600, 190), QColor(0x0d, 0x1e, 0x32));
  painter.fillPath(range(12, 660, 130), QColor(0x08, 0x14, 0x24));
  // Clear down to y 470, the mist reaches alpha 40 at y 600 and darkens to 200 at the bottom edge.
  QLinearGradient mist(0, 470, 0, 730);
  mist.setColorAt(0, QColor(0x2a, 0x4e, 0x72, 0));
  mist.setColorAt(0.5, QColor(0x2a, 0x4e, 0x72, 40));
  mist.setColorAt(1, QColor(0x02, 0x06, 0x0e, 200));
  painter.fillRect(windowRect, mist);
  painter.fillPath(range(13, 730, 70), QColor(0x03, 0x08, 0x12));
  drawVignette(painter, windowRect, 170);
  return picture;
}

QImage battleBackground() {
  QImage picture = blankPicture(windowSize);
  QPainter painter(&picture);
  prepare(painter);
  const qreal horizon = 400;
  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0, QColor(0x0a, 0x0b, 0x1e));
  sky.setColorAt(1, QColor(0x30, 0x14, 0x26));
  painter.fillRect(QRectF(0, 0, 1168, horizon), sky);
  fillRadial(painter, QPointF(584, horizon), 620, withAlpha(QColor(palette::crimson), 60));
  fillRadial(painter, QPointF(300, 120), 90, QColor(0xf0, 0xd8, 0xd0, 40));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xf0, 0xe0, 0xd8, 60));
  painter.drawEllipse(QPointF(300, 120), 34, 34);
  drawSoftLights(painter, QRectF(0, 0, 1168, horizon - 40), 34, 21, QColor(0xf0, 0xb0, 0xa0, 30), 36);
  painter.fillPath(range(31, horizon + 10, 90), QColor(0x16, 0x0c, 0x1a));

  QLinearGradient floor(0, horizon, 0, 730);
  floor.setColorAt(0, QColor(0x1e, 0x10, 0x1c));
  floor.setColorAt(1, QColor(0x07, 0x05, 0x0c));
  // Opaque, and painted after the glow and the range because both reach below the horizon and have
  // to be covered there.
  painter.fillRect(QRectF(0, horizon, 1168, 730 - horizon), floor);
  // The ring of the arena, seen from its edge, with the crest worn into its stone.
  const QPointF ring(584, 560);
  QRadialGradient stone(ring, 520);
  stone.setColorAt(0, QColor(0x3a, 0x22, 0x30, 150));
  stone.setColorAt(1, QColor(0x12, 0x0a, 0x14, 0));
  painter.save();
  // Moving to the centre, scaling and moving back flattens the ring without shifting it: the
  // radius of 520 becomes 520 * 0.24, about 125, so it spans y 435 to 685. Pens are flattened too,
  // so the rings look thinner at the front and back than at the sides.
  painter.translate(ring);
  painter.scale(1, 0.24);
  painter.translate(-ring);
  painter.setBrush(stone);
  painter.drawEllipse(ring, 520, 520);
  painter.setBrush(Qt::NoBrush);
  for (const qreal r : {500.0, 380.0, 250.0}) {
    painter.setPen(QPen(withAlpha(lighter(QColor(palette::crimson), 0.3), 34), 6));
    painter.drawEllipse(ring, r, r);
  }
  painter.setOpacity(0.14);
  drawCrest(painter, ring, 200, QColor(0xc8, 0x90, 0x90), QColor(0x30, 0x10, 0x1c));
  painter.setOpacity(1);
  painter.restore();

  // Obelisks at either side frame the fight, lit on their inner faces.
  for (const qreal side : {1.0, -1.0}) {
    painter.save();
    // x now counts from the middle of the window, and the second pass mirrors it: the large
    // obelisk covers about 24 to 134 on the left and 1034 to 1144 on the right.
    painter.translate(584, 0);
    painter.scale(side, 1);
    for (const auto& [x, top, width] : {std::tuple{-560.0, 90.0, 110.0}, {-410.0, 250.0, 54.0}}) {
      // The tall obelisk stands at the bottom edge of the window. The small one ends at 520,
      // higher up on the floor, and so seems further away.
      const qreal foot = top < 200 ? 730 : 520;
      const QPolygonF body({QPointF(x, top + width * 0.5), QPointF(x + width * 0.5, top), QPointF(x + width, top + width * 0.5),
                            QPointF(x + width * 1.06, foot), QPointF(x - width * 0.06, foot)});
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0x08, 0x06, 0x0e));
      painter.drawPolygon(body);
      // The light starts at 80 percent of the width and grows towards the side facing the middle.
      // Mirroring turns it round with the body, so both sides are lit from within.
      QLinearGradient rim(x + width * 0.8, 0, x + width * 1.06, 0);
      rim.setColorAt(0, QColor(0, 0, 0, 0));
      rim.setColorAt(1, withAlpha(QColor(palette::crimson), 70));
      painter.setBrush(rim);
      painter.drawPolygon(body);
    }
    painter.restore();
  }
  drawVignette(painter, windowRect, 200);
  return picture;
}

QImage battleLoading() {
  QImage picture = blankPicture(windowSize);
  QPainter painter(&picture);
  prepare(painter);
  painter.fillRect(windowRect, QColor(0x03, 0x0c, 0x18));
  fillRadial(painter, QPointF(584, 330), 420, withAlpha(QColor(palette::navy), 255));
  fillRadial(painter, QPointF(584, 330), 260, QColor(0x1c, 0x3c, 0x64, 150));

  // The five energies circle the crest, each in its own colour.
  QImage orbs = blankPicture(windowSize);
  {
    QPainter orbPainter(&orbs);
    prepare(orbPainter);
    orbPainter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
      // y grows downwards, so -90 degrees is the top and the orbs follow clockwise: the first is
      // at (584, 158), the second near (748, 277).
      const qreal angle = (-90 + i * 72) * std::numbers::pi / 180;
      const QPointF at(584 + 172 * std::cos(angle), 330 + 172 * std::sin(angle));
      const QColor energy = QColor::fromRgb(wire::energyColors[static_cast<size_t>(i)]);
      // The gradient centre is moved up and to the left for a highlight there. The far edge lies
      // about 26.8 away from it, beyond the radius of 24, and takes the darkest stop.
      QRadialGradient orb(at - QPointF(5, 6), 24);
      orb.setColorAt(0, lighter(energy, 0.7));
      orb.setColorAt(0.5, energy);
      orb.setColorAt(1, darker(energy, 0.35));
      orbPainter.setBrush(orb);
      orbPainter.drawEllipse(at, 19, 19);
    }
  }
  painter.drawImage(0, 0, glowOf(orbs, QColor(0xff, 0xff, 0xff, 120), 16));
  painter.drawImage(0, 0, orbs);
  painter.setPen(QPen(withAlpha(QColor(0x9c, 0xc8, 0xf0), 60), 2, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  // Same centre and radius as the orbit, so the dashes run through the middle of the orbs.
  painter.drawEllipse(QPointF(584, 330), 172, 172);

  QImage crest = blankPicture(windowSize);
  {
    QPainter crestPainter(&crest);
    prepare(crestPainter);
    drawCrest(crestPainter, QPointF(584, 330), 104, QColor(palette::gold), QColor(palette::crimson));
  }
  painter.drawImage(0, 0, glowOf(crest, withAlpha(QColor(palette::gold), 150), 22));
  painter.drawImage(0, 0, crest);

  const QString caption = QStringLiteral("PREPARING THE BATTLE");
  QFont font = pictureFont(30, QFont::Bold);
  // Has to be set before textPath is given the font.
  font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  drawLettering(painter, textPath(caption, font, QPointF(584, 585)), QColor(palette::ivory), QColor(palette::ink), 2);
  drawVignette(painter, windowRect, 180);
  return picture;
}

void forgeShippedBackgrounds(const std::filesystem::path& outDir) {
  savePicture(mainBackground(), outDir / "assets" / "main_background.png");
  savePicture(battleBackground(), outDir / "assets" / "battle_background.png");
}

}  // namespace forge
