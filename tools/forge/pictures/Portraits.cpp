/*
 * Draws each character as a face tile and a standing render, and again in an alternate form when
 * the record has one. sitterOf gathers what the drawing needs from a record; face and render turn
 * that into a look, paint the figure on its own layer through figureLayer, then lay it over a
 * shadow or aura made from that layer's alpha. forgePortraits collects the cells in four lists and
 * saves an atlas from each once all the records are done.
 */
#include "pictures/Portraits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <utility>
#include <vector>

#include "pictures/AtlasGrid.h"
#include "pictures/CatalogArt.h"
#include "pictures/DrawKit.h"
#include "pictures/Figure.h"
#include "pictures/Glow.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;

struct Sitter {
  int id;
  QString name;
  QColor color, accent;
  SymbolKind emblem;
};

Sitter sitterOf(const wire::Json& record, int position) {
  const int id = recordId(record, "id_character", position);
  const CharacterColours colours = characterColours(record, id);
  return {id, textMember(record, "name"), colours.color, colours.accent, artKind(record, "emblem", id)};
}

// The figure alone on a transparent picture, framed by transform.
QImage figureLayer(QSize size, const FigureLook& look, const QTransform& transform, qreal lineWidth) {
  // A separate layer keeps the backdrop out of the alpha that glowOf blurs; with the figure
  // painted straight into the cell, the glow would follow the tile.
  QImage layer = blankPicture(size);
  QPainter painter(&layer);
  prepare(painter);
  painter.setTransform(transform);
  drawFigure(painter, look, lineWidth);
  return layer;
}

// Bursts of light behind an alternate form.
void drawRays(QPainter& painter, QPointF centre, qreal length, const QColor& colour, int count) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  for (int i = 0; i < count; ++i) {
    painter.save();
    painter.translate(centre);
    // Fourteen rays stand about 25.7 degrees apart and are about 10 degrees wide, so the backdrop
    // shows between them. The restore at the end of each turn keeps the angles from adding up.
    painter.rotate(i * 360.0 / count);
    QPainterPath ray;
    ray.moveTo(0, 0);
    ray.lineTo(length, -length * 0.09);
    ray.lineTo(length, length * 0.09);
    ray.closeSubpath();
    painter.drawPath(ray);
    painter.restore();
  }
  painter.restore();
}

QImage face(const Sitter& sitter, bool alternate) {
  const QSize size = faceGrid.cell;
  const QRectF rect(QPointF(0, 0), size);
  const FigureLook look = characterLook(sitter.id, sitter.color, sitter.accent, sitter.emblem, alternate);
  const QColor backdrop = alternate ? darker(palette::alternate(sitter.color), 0.35) : sitter.color;

  QImage cell = blankPicture(size);
  QPainter painter(&cell);
  prepare(painter);
  clipToTile(painter, rect, 7);

  QRadialGradient light(QPointF(34, 30), 72);
  light.setColorAt(0, lighter(backdrop, 0.35));
  light.setColorAt(0.55, backdrop);
  light.setColorAt(1, darker(backdrop, 0.55));
  painter.fillRect(rect, light);
  if (alternate) drawRays(painter, QPointF(45, 34), 70, withAlpha(lighter(look.trim, 0.3), 60), 14);

  painter.setOpacity(0.22);
  drawSymbol(painter, sitter.emblem, QRectF(38, 2, 56, 56), {lighter(backdrop, 0.6), withAlpha(QColor(palette::ink), 0), lighter(backdrop, 0.8), 0});
  painter.setOpacity(1);

  // Scaling applies first, then the shift: the frame's middle at 50 lands on 1.5 * 50 - 30 = 45,
  // and row 90 shows unit 64.7, which leaves the head and shoulders.
  const QImage bust = figureLayer(size, look, QTransform().translate(-30, -7).scale(1.5, 1.5), 1.3);
  painter.drawImage(QPointF(2, 2), glowOf(bust, QColor(0, 0, 0, 150), 5));
  if (alternate) {
    const QImage aura = glowOf(bust, lighter(look.trim, 0.3), 8);
    // Drawn twice to strengthen it: a spot of half coverage ends at three quarters.
    painter.drawImage(0, 0, aura);
    painter.drawImage(0, 0, aura);
  }
  painter.drawImage(0, 0, bust);

  QLinearGradient band(0, 58, 0, 90);
  band.setColorAt(0, QColor(0, 0, 0, 0));
  band.setColorAt(1, QColor(0, 0, 0, 170));
  painter.fillRect(QRectF(0, 58, 90, 32), band);
  // A sitter without a name is labelled from the id's digits.
  const QString initials = initialsOf(sitter.name.isEmpty() ? QString::number(sitter.id) : sitter.name);
  const QPainterPath letters = textPath(initials, pictureFont(19, QFont::ExtraBold), QPointF(0, 0));
  const QRectF ink = letters.boundingRect();
  // Placing by the bounds of the letters themselves, not by the baseline, puts their left edge at
  // 9 and their bottom at 82 whatever their shape.
  drawLettering(painter, letters.translated(9 - ink.left(), 82 - ink.bottom()), QColor(palette::ivory), QColor(palette::ink), 1.6);

  painter.setClipping(false);
  drawFrame(painter, rect, 7, alternate ? lighter(look.trim, 0.4) : lighter(sitter.accent, 0.2), QColor(palette::ink));
  return cell;
}

QImage render(const Sitter& sitter, bool alternate) {
  const QSize size = renderGrid.cell;
  const FigureLook look = characterLook(sitter.id, sitter.color, sitter.accent, sitter.emblem, alternate);
  // The frame's middle lands on 0.68 * 50 + 18.5 = 52.5, the x the ground shadow is centred on, so
  // the two must move together; the frame's foot lands on 138.
  const QImage figure = figureLayer(size, look, QTransform().translate(18.5, 2).scale(0.68, 0.68), 1.1);

  QImage cell = blankPicture(size);
  QPainter painter(&cell);
  prepare(painter);
  QRadialGradient ground(QPointF(52.5, 131), 30);
  ground.setColorAt(0, QColor(0, 0, 0, 130));
  ground.setColorAt(1, QColor(0, 0, 0, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ground);
  painter.drawEllipse(QPointF(52.5, 131), 30, 6);
  if (alternate) {
    const QImage aura = glowOf(figure, lighter(look.trim, 0.3), 9);
    painter.drawImage(0, 0, aura);
    painter.drawImage(0, 0, aura);
  } else {
    painter.drawImage(QPointF(1.5, 1.5), glowOf(figure, QColor(0, 0, 0, 110), 3));
  }
  painter.drawImage(0, 0, figure);
  return cell;
}

}  // namespace

void forgePortraits(const wire::Json& characters, const std::filesystem::path& picturesDir) {
  std::vector<std::pair<int, QImage>> faces, renders, altFaces, altRenders;
  for (size_t i = 0; i < characters.size(); ++i) {
    const Sitter sitter = sitterOf(characters[i], static_cast<int>(i));
    faces.emplace_back(sitter.id, face(sitter, false));
    renders.emplace_back(sitter.id, render(sitter, false));
    const int form = wholeMember(characters[i], "transformation", 0);
    // Alternate pictures are numbered by the transformation value and not by the character's id,
    // though their look still comes from the character; 0 or less means no alternate form.
    if (form >= 1) {
      altFaces.emplace_back(form, face(sitter, true));
      altRenders.emplace_back(form, render(sitter, true));
    }
  }
  savePicture(assembleAtlas(faceGrid, faces), picturesDir / "facepics.png");
  savePicture(assembleAtlas(renderGrid, renders), picturesDir / "renderpics.png");
  savePicture(assembleAtlas(faceGrid, altFaces), picturesDir / "tr_facepics.png");
  savePicture(assembleAtlas(renderGrid, altRenders), picturesDir / "tr_renderpics.png");
}

}  // namespace forge
