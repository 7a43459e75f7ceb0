/*
 * Draws two icons for each skill, a large tile and a small effect icon, and saves each set as its
 * own atlas. The colours are settled first: characters give a table of colours by id, skills give
 * a table of owners, and substitutes then borrow the owner of the skill they replace. Only after
 * that is each skill's id, symbol kind and colours bundled into one SkillArt, which both icon
 * painters read, so the two pictures of a skill always agree.
 */
#include "pictures/SkillIcons.h"

#include <QPainter>
#include <QRadialGradient>
#include <map>
#include <utility>
#include <vector>

#include "pictures/AtlasGrid.h"
#include "pictures/CatalogArt.h"
#include "pictures/DrawKit.h"
#include "pictures/Glow.h"
#include "pictures/Palette.h"
#include "pictures/PictureFile.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;

struct SkillArt {
  int id;
  SymbolKind kind;
  CharacterColours colours;
};

// Four quiet backdrop patterns, so two skills of one owner and kind still differ.
void drawPattern(QPainter& painter, int variant, const QRectF& rect, const QColor& tone) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  const QPointF c = rect.center();
  // Cases 2 and 3 use only the width and height of rect, so rect must start at the origin. The
  // rays, rings and diagonals also run past its edges and rely on the caller's clip to trim them.
  switch (variant % 4) {
    case 0:
      painter.setPen(Qt::NoPen);
      painter.setBrush(tone);
      for (int i = 0; i < 12; ++i) {
        painter.save();
        painter.translate(c);
        painter.rotate(i * 30);
        painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(rect.width(), -5), QPointF(rect.width(), 5)}));
        painter.restore();
      }
      break;
    case 1:
      painter.setPen(QPen(tone, 2.5));
      for (int r = 8; r < rect.width(); r += 9) painter.drawEllipse(c, r, r);
      break;
    case 2:
      painter.setPen(QPen(tone, 4));
      // Starts a full width to the left, because each line leans right on its way up and the top
      // left corner would otherwise stay bare.
      for (int x = -static_cast<int>(rect.width()); x < rect.width(); x += 11) painter.drawLine(QPointF(x, rect.height()), QPointF(x + rect.height(), 0));
      break;
    default:
      painter.setPen(Qt::NoPen);
      painter.setBrush(tone);
      // Every second row is shifted by 5: the row at y 4 starts at x 4 and the row at y 14 starts
      // at x 9.
      for (int y = 4; y < rect.height(); y += 10)
        for (int x = (y / 10) % 2 * 5 + 4; x < rect.width(); x += 10) painter.drawEllipse(QPointF(x, y), 1.6, 1.6);
  }
  painter.restore();
}

QImage skillIcon(const SkillArt& art) {
  const QSize size = skillGrid.cell;
  const QRectF rect(QPointF(0, 0), size);
  QImage cell = blankPicture(size);
  QPainter painter(&cell);
  prepare(painter);
  // Rounds the tile's corners for everything painted until the clip is turned off below.
  clipToTile(painter, rect, 6);
  QRadialGradient light(QPointF(30, 26), 62);
  light.setColorAt(0, lighter(art.colours.color, 0.3));
  light.setColorAt(0.6, art.colours.color);
  light.setColorAt(1, darker(art.colours.color, 0.6));
  painter.fillRect(rect, light);
  drawPattern(painter, art.id, rect, withAlpha(lighter(art.colours.color, 0.6), 34));

  // The symbol gets a picture of its own, so that its glow and shadow follow its shape and not the
  // tile's. The inner block ends the painter before the picture is read.
  QImage symbol = blankPicture(size);
  {
    QPainter symbolPainter(&symbol);
    prepare(symbolPainter);
    drawSymbol(symbolPainter, art.kind, QRectF(12.5, 11.5, 50, 50),
               {QColor(palette::ivory), QColor(palette::ink), art.colours.accent, 2.2});
  }
  const QImage glow = glowOf(symbol, lighter(art.colours.accent, 0.2), 7);
  painter.drawImage(0, 0, glow);
  // The second pass strengthens the glow: where one pass covers half of the background, two cover
  // three quarters.
  painter.drawImage(0, 0, glow);
  painter.drawImage(QPointF(1.5, 2), glowOf(symbol, QColor(0, 0, 0, 160), 2));
  painter.drawImage(0, 0, symbol);

  // The frame is drawn without the clip, which would otherwise trim its outer edge.
  painter.setClipping(false);
  drawFrame(painter, rect, 6, lighter(art.colours.accent, 0.3), QColor(palette::ink));
  return cell;
}

QImage effectIcon(const SkillArt& art) {
  const QSize size = effectGrid.cell;
  const QRectF rect(QPointF(0, 0), size);
  QImage cell = blankPicture(size);
  QPainter painter(&cell);
  prepare(painter);
  QRadialGradient light(QPointF(9, 8), 22);
  light.setColorAt(0, lighter(art.colours.color, 0.2));
  light.setColorAt(1, darker(art.colours.color, 0.45));
  painter.setPen(QPen(QColor(palette::ink), 1.5));
  painter.setBrush(light);
  // Moving the edge in by half the pen's 1.5 keeps the whole stroke inside the cell. The accent
  // ring below then covers 1.5 to 2.5 and so starts right where this stroke ends.
  painter.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
  painter.setPen(QPen(withAlpha(lighter(art.colours.accent, 0.3), 200), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(rect.adjusted(2, 2, -2, -2), 3, 3);
  // Thin shapes vanish at this size, so the symbol gets a heavy outline and a bright fill.
  drawSymbol(painter, art.kind, QRectF(3.5, 3.5, 19, 19), {QColor(palette::ivory), QColor(palette::ink), art.colours.accent, 1.1});
  return cell;
}

}  // namespace

void forgeSkillIcons(const wire::Json& skills, const wire::Json& characters, const std::filesystem::path& picturesDir) {
  std::map<int, CharacterColours> owners;
  for (size_t i = 0; i < characters.size(); ++i) {
    const int id = recordId(characters[i], "id_character", static_cast<int>(i));
    owners[id] = characterColours(characters[i], id);
  }
  // A substitute has no owner of its own: it wears the colours of the skill it stands in for.
  std::map<int, int> ownerOfSkill;
  // This pass must finish before the next one, since a substitute may come before the skill it
  // replaces. An owner of 0 means that there is none.
  for (size_t i = 0; i < skills.size(); ++i) {
    ownerOfSkill[recordId(skills[i], "id_skill", static_cast<int>(i))] = wholeMember(skills[i], "character_owner", 0);
  }
  for (size_t i = 0; i < skills.size(); ++i) {
    const int id = recordId(skills[i], "id_skill", static_cast<int>(i));
    const auto replaced = ownerOfSkill.find(wholeMember(skills[i], "replace_back", 0));
    // A skill with its own owner keeps it. If skill 12 has owner 0 and replaces skill 5, which
    // belongs to character 3, then 12 takes 3 as well. A replaced id that is not in the list
    // changes nothing.
    if (ownerOfSkill[id] == 0 && replaced != ownerOfSkill.end()) ownerOfSkill[id] = replaced->second;
  }
  std::vector<std::pair<int, QImage>> icons, effects;
  for (size_t i = 0; i < skills.size(); ++i) {
    const wire::Json& skill = skills[i];
    const int id = recordId(skill, "id_skill", static_cast<int>(i));
    const auto owner = owners.find(ownerOfSkill[id]);
    // Covers both a skill that still has owner 0 and one whose owner is not among the characters.
    const CharacterColours colours = owner != owners.end() ? owner->second : CharacterColours{palette::derived(id, 7), palette::derived(id, 10)};
    const SkillArt art{id, artKind(skill, "kind", id), colours};
    icons.emplace_back(id, skillIcon(art));
    effects.emplace_back(id, effectIcon(art));
  }
  savePicture(assembleAtlas(skillGrid, icons), picturesDir / "skillpics.png");
  savePicture(assembleAtlas(effectGrid, effects), picturesDir / "effectpics.png");
}

}  // namespace forge
