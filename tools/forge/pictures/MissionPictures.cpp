/*
 * Paints a small landscape for a mission from its id, location and colour. missionPicture works
 * from back to front: sky, sun, far ridges, near ground, landmark, mist, frame. One random stream,
 * seeded by the location, shapes the sun and far ridges, so missions at one place share a skyline;
 * a second, seeded by the id, shapes the near ground. forgeMissionPictures picks the records and
 * saves the results.
 */
#include "pictures/MissionPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <string>

#include "pictures/CatalogArt.h"
#include "pictures/DrawKit.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"
#include "pictures/SeededRandom.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;

// Mission pictures have no size of their own in the client; a 3:2 landscape tile reads
// well both in the mission list and at the head of a mission's page.
constexpr QSize missionSize(180, 120);

// Builds a closed silhouette from the bottom edge: a starting height at the left, then a peak in
// the middle of each step and a valley at its end. With base 78, height 34 and 5 peaks the steps
// are 36 wide, peaks stand between y 44 and 59.3, and valleys lie between 64.4 and 76.3. Each
// height takes a draw from random, so changing peaks also shifts what later calls on the same
// stream get.
QPainterPath ridge(SeededRandom& random, qreal base, qreal height, int peaks) {
  const qreal w = missionSize.width(), h = missionSize.height();
  QPainterPath path(QPointF(0, h));
  path.lineTo(0, base - random.between(0, height));
  const qreal step = w / peaks;
  for (int i = 0; i < peaks; ++i) {
    const qreal x = (i + 0.5) * step;
    path.lineTo(x, base - height * random.between(0.55, 1.0));
    path.lineTo((i + 1) * step, base - height * random.between(0.05, 0.4));
  }
  path.lineTo(w, h);
  path.closeSubpath();
  return path;
}

// The landmark of the scene, standing on the near ground.
void drawLandmark(QPainter& painter, int kind, const QColor& shade) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  // A negative kind gives a remainder of zero or below, so it lands on the tower or the columns.
  switch (kind % 4) {
    case 0:  // a watchtower
      painter.drawPolygon(QPolygonF({QPointF(124, 104), QPointF(128, 46), QPointF(142, 46), QPointF(146, 104)}));
      painter.drawPolygon(QPolygonF({QPointF(122, 48), QPointF(135, 30), QPointF(148, 48)}));
      painter.setBrush(QColor(0xff, 0xd8, 0x8a, 220));
      painter.drawRect(QRectF(132.5, 56, 5, 7));
      break;
    case 1: {  // a stone arch
      QPainterPath arch;
      arch.addRect(QRectF(40, 50, 60, 56));
      QPainterPath opening(QPointF(52, 106));
      opening.lineTo(52, 72);
      // Starts at the left of the ellipse and sweeps clockwise over the top to (88, 72), where the
      // right side of the opening goes down.
      opening.arcTo(QRectF(52, 58, 36, 28), 180, -180);
      opening.lineTo(88, 106);
      opening.closeSubpath();
      painter.drawPath(arch.subtracted(opening));
      painter.drawRect(QRectF(36, 46, 68, 6));
      break;
    }
    case 2:  // a stand of tall pines
      for (const auto& [x, top] : {std::pair{20.0, 50.0}, {34.0, 40.0}, {150.0, 46.0}, {164.0, 58.0}}) {
        painter.drawPolygon(QPolygonF({QPointF(x, top), QPointF(x + 10, 104), QPointF(x - 10, 104)}));
      }
      break;
    default:  // broken columns
      for (const auto& [x, top] : {std::pair{52.0, 62.0}, {72.0, 74.0}, {112.0, 56.0}}) {
        painter.drawRect(QRectF(x, top, 9, 104 - top));
        painter.drawRect(QRectF(x - 2, top - 3, 13, 4));
      }
  }
}

QImage missionPicture(int id, int location, const QColor& colour) {
  const QRectF rect(QPointF(0, 0), missionSize);
  QImage picture = blankPicture(missionSize);
  QPainter painter(&picture);
  prepare(painter);
  clipToTile(painter, rect, 6);

  QLinearGradient sky(0, 0, 0, 90);
  sky.setColorAt(0, darker(colour, 0.65));
  sky.setColorAt(1, lighter(colour, 0.15));
  painter.fillRect(rect, sky);
  SeededRandom random(static_cast<std::uint32_t>(location * 7919 + 17));
  const QPointF sun(random.between(30, 150), random.between(24, 44));
  QRadialGradient sunGlow(sun, 44);
  sunGlow.setColorAt(0, QColor(255, 246, 220, 235));
  // The stops at 0.18 and 0.2 of radius 44 lie less than a pixel apart (7.9 and 8.8), which gives
  // the sun a crisp disc inside a wide halo.
  sunGlow.setColorAt(0.18, QColor(255, 236, 200, 200));
  sunGlow.setColorAt(0.2, withAlpha(lighter(colour, 0.5), 110));
  sunGlow.setColorAt(1, withAlpha(lighter(colour, 0.5), 0));
  painter.fillRect(rect, sunGlow);
  drawSoftLights(painter, QRectF(0, 0, 180, 40), 10, static_cast<std::uint32_t>(id), QColor(255, 255, 255, 90), 2.2);

  // Far ranges belong to the place; the near ground and landmark to the mission.
  painter.fillPath(ridge(random, 78, 34, 5), palette::mix(darker(colour, 0.35), lighter(colour, 0.2), 0.5));
  painter.fillPath(ridge(random, 92, 26, 4), darker(colour, 0.45));
  SeededRandom near(static_cast<std::uint32_t>(id * 104729 + 3));
  painter.fillPath(ridge(near, 106, 12, 3), darker(colour, 0.7));
  drawLandmark(painter, id + location, darker(colour, 0.78));

  QLinearGradient mist(0, 70, 0, 120);
  mist.setColorAt(0, withAlpha(lighter(colour, 0.4), 0));
  mist.setColorAt(1, withAlpha(darker(colour, 0.85), 160));
  painter.fillRect(rect, mist);
  // The frame runs along the tile's edge, where the clip would cut into it.
  painter.setClipping(false);
  drawFrame(painter, rect, 6, withAlpha(lighter(colour, 0.6), 200), QColor(palette::ink));
  return picture;
}

}  // namespace

void forgeMissionPictures(const wire::Json& missions, const std::filesystem::path& picturesDir) {
  for (size_t i = 0; i < missions.size(); ++i) {
    const wire::Json& mission = missions[i];
    if (wholeMember(mission, "hasImage", 0) != 1) continue;
    const int id = recordId(mission, "id_mission", static_cast<int>(i));
    const QColor colour = artColor(mission, "color", palette::derived(id, 5));
    // The id names the file, so a second record with the same id overwrites the first one's
    // picture.
    savePicture(missionPicture(id, wholeMember(mission, "location", 0), colour),
                picturesDir / "missions" / ("mission" + std::to_string(id) + ".png"));
  }
}

}  // namespace forge
