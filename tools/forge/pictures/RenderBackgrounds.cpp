/*
 * Paints a small backdrop for each background record and saves them as one atlas. Each backdrop is
 * a vertical gradient between the record's two colours, with one of three scenes over it and a
 * vignette on top. The id picks the scene and also the fallback hue, so a record keeps its look as
 * long as its id stays the same.
 */
#include "pictures/RenderBackgrounds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <utility>
#include <vector>

#include "pictures/AtlasGrid.h"
#include "pictures/CatalogArt.h"
#include "pictures/DrawKit.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;

QImage backdrop(int id, const QColor& top, const QColor& bottom) {
  const QSize size = renderBackgroundGrid.cell;
  const QRectF rect(QPointF(0, 0), size);
  QImage cell = blankPicture(size);
  QPainter painter(&cell);
  prepare(painter);
  QLinearGradient sky(0, 0, 0, 90);
  sky.setColorAt(0, top);
  sky.setColorAt(1, bottom);
  painter.fillRect(rect, sky);
  // The scenes take their light from the top colour, so they match whatever sky the record asks
  // for.
  const QColor glow = lighter(top, 0.35);
  switch (id % 3) {
    case 0:  // out-of-focus lights
      // Apart from the colour, the id is the only argument here that differs from one record to
      // the next.
      drawSoftLights(painter, rect, 9, static_cast<std::uint32_t>(id), withAlpha(glow, 90), 14);
      break;
    case 1: {  // a lit horizon with a low ridge
      QRadialGradient dawn(QPointF(45, 62), 50);
      dawn.setColorAt(0, withAlpha(glow, 120));
      // Ends in the same colour at alpha 0, so the glow fades out at its radius of 50 without a
      // visible edge.
      dawn.setColorAt(1, withAlpha(glow, 0));
      painter.fillRect(rect, dawn);
      // The ridge closes through both bottom corners, so it covers the whole lower edge of the
      // cell.
      QPainterPath ridge(QPointF(0, 70));
      ridge.cubicTo(20, 58, 34, 66, 50, 60);
      ridge.cubicTo(66, 54, 78, 64, 90, 62);
      ridge.lineTo(90, 90);
      ridge.lineTo(0, 90);
      ridge.closeSubpath();
      painter.fillPath(ridge, darker(bottom, 0.3));
      break;
    }
    default: {  // beams of light from above
      painter.setPen(Qt::NoPen);
      for (int i = 0; i < 3; ++i) {
        QLinearGradient beam(0, 0, 0, 90);
        beam.setColorAt(0, withAlpha(glow, 70));
        beam.setColorAt(1, withAlpha(glow, 0));
        painter.setBrush(beam);
        const qreal x = 14 + i * 28;
        // Each beam leans right and widens from 12 at the top to 22 at the bottom. The last starts
        // at x 70 and its corner at 100 is cut off by the cell's edge.
        painter.drawPolygon(QPolygonF({QPointF(x, 0), QPointF(x + 12, 0), QPointF(x + 30, 90), QPointF(x + 8, 90)}));
      }
    }
  }
  // Drawn last, so that it darkens the scene as well as the sky.
  drawVignette(painter, rect, 110);
  return cell;
}

}  // namespace

void forgeRenderBackgrounds(const wire::Json& backgrounds, const std::filesystem::path& picturesDir) {
  std::vector<std::pair<int, QImage>> cells;
  for (size_t i = 0; i < backgrounds.size(); ++i) {
    const int id = recordId(backgrounds[i], "id_render_background", static_cast<int>(i));
    // Without art the backdrop stays dark: deep tones of a derived hue.
    const QColor hue = palette::derived(id, 1);
    cells.emplace_back(id, backdrop(id, artColor(backgrounds[i], "top", darker(hue, 0.6)),
                                    artColor(backgrounds[i], "bottom", darker(hue, 0.85))));
  }
  savePicture(assembleAtlas(renderBackgroundGrid, cells), picturesDir / "renderpic_background.png");
}

}  // namespace forge
