/*
 * Derives a character's looks from its id, colours and emblem, and paints the whole figure from
 * them. The figure lives in a space about 100 units wide and 200 high, centred on x 50, which the
 * caller's painter transform maps to the picture. characterLook makes the choices and drawFigure
 * only carries them out, picking a pose from the emblem and painting from back to front. The part
 * functions share fixed coordinates for head, shoulders, waist and feet, so moving one part means
 * checking its neighbours.
 */
#include "pictures/Figure.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <array>
#include <vector>

#include "pictures/DrawKit.h"
#include "pictures/Palette.h"

namespace forge {
namespace {

using palette::darker;
using palette::lighter;

constexpr std::array<QRgb, 6> skinTones = {0xfff1c9a5, 0xffe0ac7e, 0xffc68a5e, 0xff8d5a3b, 0xff5e3a24, 0xfff6d7c3};
constexpr std::array<QRgb, 5> hairTones = {0xff1d1a1f, 0xff4a2e1e, 0xff8a3b1c, 0xffd9b25c, 0xffcfd3da};
constexpr std::array<QRgb, 5> irisTones = {0xff5a3a22, 0xff3a6ea8, 0xff3f7a4a, 0xff6a7480, 0xffa0702a};

// The elbow is the control point of a curve, so the arm bends toward it without passing through
// it.
struct Arm {
  QPointF shoulder, elbow, hand;
};

struct Pose {
  Arm left, right;  // as the viewer sees them
  qreal handRadius = 5.5;
};

// The emblem decides where the hands are, and drawFigure places the sword, the shield and the
// spell's orb from those hand positions. Symmetric poses mirror about x 50, as with the Aura hands
// at 9 and 91.
Pose poseFor(SymbolKind kind) {
  const Arm relaxedLeft{{30, 58}, {25, 82}, {26, 104}};
  const Arm relaxedRight{{70, 58}, {75, 82}, {74, 104}};
  switch (kind) {
    case SymbolKind::Blade: return {{{30, 58}, {21, 80}, {19, 99}}, relaxedRight};
    case SymbolKind::Fist: return {{{30, 58}, {27, 84}, {41, 73}}, {{70, 58}, {75, 80}, {62, 64}}, 6.8};
    case SymbolKind::Spell: return {relaxedLeft, {{70, 58}, {83, 42}, {85, 22}}};
    case SymbolKind::Aura: return {{{30, 58}, {17, 78}, {9, 95}}, {{70, 58}, {83, 78}, {91, 95}}};
    case SymbolKind::Shield: return {relaxedLeft, {{70, 58}, {79, 80}, {70, 92}}};
    case SymbolKind::Heal: return {{{30, 58}, {31, 86}, {46, 78}}, {{70, 58}, {69, 86}, {54, 78}}};
  }
  // Reached if kind holds a value outside the listed ones; both arms then hang down.
  return {relaxedLeft, relaxedRight};
}

QPen outlinePen(qreal width) {
  QPen pen(QColor(palette::ink), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // A cosmetic pen keeps its width in device pixels whatever the painter's scale, so outlines stay
  // equally thick at different figure sizes and under uneven scaling.
  pen.setCosmetic(true);
  return pen;
}

QPainterPath armPath(const Arm& arm) {
  QPainterPath line(arm.shoulder);
  line.quadTo(arm.elbow, arm.hand);
  QPainterPathStroker stroker;
  stroker.setWidth(11);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(line);
}

QPainterPath torsoPath(qreal breadth) {
  // Breadth moves the shoulders but not the waist, fixed at 33 to 67. At 1.12 the half span is
  // 25.76, so the shoulders run from about 24.2 to 75.8.
  const qreal s = 23 * breadth;  // half the shoulder span
  QPainterPath torso;
  torso.moveTo(50 - s, 57);
  torso.cubicTo(50 - s + 1, 50, 40, 48, 44, 48);
  torso.lineTo(56, 48);
  torso.cubicTo(60, 48, 50 + s - 1, 50, 50 + s, 57);
  torso.lineTo(67, 104);
  torso.lineTo(33, 104);
  torso.closeSubpath();
  return torso;
}

QPainterPath hairCap() {
  QPainterPath cap;
  cap.addEllipse(QRectF(36, 13, 28, 25));
  QPainterPath top;
  top.addRect(QRectF(30, 0, 40, 27.5));
  // Cutting the ellipse at y 27.5 leaves a dome above the eyes; the two narrow strips then run
  // down to y 33 in front of the ears.
  cap = cap.intersected(top);
  QPainterPath burns;
  burns.addRoundedRect(QRectF(36.5, 23, 3.5, 10), 1.5, 1.5);
  burns.addRoundedRect(QRectF(60, 23, 3.5, 10), 1.5, 1.5);
  return cap.united(burns);
}

// Hair drawn behind the head and body (long hair, the hood's back).
QPainterPath hairBack(int style) {
  // Styles other than 2 and 4 leave the path empty, which drawFigure checks before painting.
  QPainterPath back;
  if (style == 2) back.addRoundedRect(QRectF(34, 15, 32, 52), 13, 13);
  if (style == 4) {
    back.moveTo(30, 58);
    back.cubicTo(27, 30, 34, 9, 50, 9);
    back.cubicTo(66, 9, 73, 30, 70, 58);
    back.closeSubpath();
  }
  return back;
}

// Hair drawn over the head.
QPainterPath hairFront(int style) {
  switch (style) {
    case 1:
      return closedPath({{37, 33}, {32, 23}, {37, 20}, {35, 9}, {43, 14}, {46, 3}, {51, 12}, {58, 4}, {58, 14},
                      {66, 10}, {63, 20}, {69, 23}, {63, 33}, {62, 26}, {50, 21}, {38, 26}});
    case 2: return hairCap().united(closedPath({{37, 24}, {50, 18}, {63, 24}, {62, 30}, {50, 24}, {38, 30}}));
    case 3: {
      QPainterPath bun;
      bun.addEllipse(QPointF(50, 11), 7, 6.5);
      return hairCap().united(bun);
    }
    // Style 4 has no hair in front, since drawHead paints a shaded hood rim for it instead.
    case 4: return {};
    case 5: return hairCap().united(closedPath({{37, 21}, {61, 19}, {65, 31}, {53, 25.5}, {39, 30}}));
    default: return hairCap();
  }
}

QPainterPath legsPath() {
  // The legs begin at y 103, just above the torso's lower edge at 104, so the torso and belt
  // painted later hide the join.
  return closedPath({{33, 103}, {49, 103}, {47.5, 186}, {36, 186}}).united(closedPath({{51, 103}, {67, 103}, {64, 186}, {52.5, 186}}));
}

QPainterPath robePath() { return closedPath({{33, 100}, {67, 100}, {79, 190}, {21, 190}}); }

void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& brush, qreal lineWidth) {
  painter.setPen(outlinePen(lineWidth));
  painter.setBrush(brush);
  painter.drawPath(path);
}

// The gradient runs between absolute x positions in figure units, brightest at the left, so parts
// given matching bounds look lit from the same side.
QLinearGradient sideLight(const QColor& base, qreal left, qreal right) {
  QLinearGradient light(left, 0, right, 0);
  light.setColorAt(0, lighter(base, 0.22));
  light.setColorAt(0.55, base);
  light.setColorAt(1, darker(base, 0.3));
  return light;
}

void drawSword(QPainter& painter, QPointF hand, qreal lineWidth) {
  painter.save();
  painter.translate(hand);
  // With the hand as origin, the negative angle leans the blade to the viewer's left. From the
  // Blade hand at (19, 99) the tip, 76 units up, ends near (3, 25).
  painter.rotate(-12);
  QPainterPath blade = closedPath({{-2.6, -4}, {-2.6, -66}, {0, -76}, {2.6, -66}, {2.6, -4}});
  QLinearGradient steel(-3, 0, 3, 0);
  steel.setColorAt(0, QColor(0xf2, 0xf5, 0xfa));
  steel.setColorAt(1, QColor(0x8c, 0x96, 0xa6));
  fillOutlined(painter, blade, steel, lineWidth);
  QPainterPath guard;
  guard.addRoundedRect(QRectF(-10, -6, 20, 4.5), 2, 2);
  fillOutlined(painter, guard, QColor(palette::gold), lineWidth);
  painter.restore();
}

void drawShield(QPainter& painter, QPointF hand, const FigureLook& look, qreal lineWidth) {
  const QRectF box(hand.x() - 17, hand.y() - 22, 34, 40);
  painter.save();
  painter.translate(box.topLeft());
  // The symbol path is treated as 100 units square, so fitting the 34 x 40 box stretches it more
  // in height than in width.
  painter.scale(box.width() / 100, box.height() / 100);
  QLinearGradient face(0, 0, 100, 100);
  face.setColorAt(0, lighter(look.trim, 0.3));
  face.setColorAt(1, darker(look.trim, 0.25));
  fillOutlined(painter, symbolPath(SymbolKind::Shield), face, lineWidth);
  // The scale must be undone before the small emblem is drawn, because its rectangle is given in
  // figure units.
  painter.restore();
  drawSymbol(painter, SymbolKind::Shield, QRectF(hand.x() - 7, hand.y() - 8, 14, 14),
             {darker(look.cloth, 0.1), QColor(palette::ink), darker(look.cloth, 0.4), 0.8});
}

void drawOrb(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
  // The glow reaches 2.2 times the given radius, so an orb of 6 fades out 13.2 units from its
  // centre.
  QRadialGradient light(centre, radius * 2.2);
  light.setColorAt(0, QColor(255, 255, 255, 240));
  light.setColorAt(0.3, palette::withAlpha(lighter(colour, 0.4), 220));
  light.setColorAt(1, palette::withAlpha(colour, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(light);
  painter.drawEllipse(centre, radius * 2.2, radius * 2.2);
}

void drawFlames(QPainter& painter, const FigureLook& look) {
  painter.save();
  painter.setPen(Qt::NoPen);
  const std::array<std::pair<QPointF, qreal>, 6> licks = {
      {{{12, 186}, 44}, {{88, 186}, 44}, {{20, 120}, 34}, {{80, 116}, 34}, {{30, 72}, 26}, {{70, 70}, 26}}};
  for (const auto& [at, size] : licks) {
    painter.save();
    // Each lick is centred on its x and starts one size above its y. For (12, 186) and size 44 the
    // box begins at (-10, 142) and, 1.3 times as high as wide, ends near y 199.
    painter.translate(at.x() - size / 2, at.y() - size);
    painter.scale(size / 100, size * 1.3 / 100);
    QLinearGradient fire(0, 0, 0, 100);
    fire.setColorAt(0, palette::withAlpha(lighter(look.trim, 0.5), 20));
    fire.setColorAt(1, palette::withAlpha(look.trim, 120));
    painter.setBrush(fire);
    painter.drawPath(symbolPath(SymbolKind::Aura));
    painter.restore();
  }
  painter.restore();
}

// Ears, face, eyes, brows, mouth and hair, round the head at (50, 30).
void drawHead(QPainter& painter, const FigureLook& look, qreal lineWidth) {
  // The ears come before the face, which then covers their inner halves.
  QPainterPath ears;
  ears.addEllipse(QPointF(37.5, 31), 2.6, 4);
  ears.addEllipse(QPointF(62.5, 31), 2.6, 4);
  fillOutlined(painter, ears, darker(look.skin, 0.08), lineWidth);
  QPainterPath face;
  face.addEllipse(QPointF(50, 30), 12.5, 14.5);
  QRadialGradient faceLight(QPointF(45, 25), 20);
  faceLight.setColorAt(0, lighter(look.skin, 0.15));
  faceLight.setColorAt(1, darker(look.skin, 0.12));
  fillOutlined(painter, face, faceLight, lineWidth);
  // The hood's shadow darkens the forehead and fades out by y 34; the eyes are painted later and
  // stay bright.
  if (look.hairStyle == 4) {
    QLinearGradient shade(0, 16, 0, 34);
    shade.setColorAt(0, QColor(0, 0, 0, 120));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(face);
  }
  for (const qreal x : {45.0, 55.0}) {
    // The orb lies under the eye shape, so the glow spreads round it. A glowing eye has no iris or
    // pupil.
    if (look.glowingEyes) drawOrb(painter, QPointF(x, 31.5), 1.8, look.eyes);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.glowingEyes ? lighter(look.eyes, 0.6) : QColor(0xfa, 0xf6, 0xf0));
    painter.drawEllipse(QPointF(x, 31.5), 2.7, 1.8);
    if (!look.glowingEyes) {
      painter.setBrush(look.eyes);
      painter.drawEllipse(QPointF(x + 0.2, 31.6), 1.45, 1.5);
      painter.setBrush(QColor(palette::ink));
      painter.drawEllipse(QPointF(x + 0.2, 31.6), 0.65, 0.7);
    }
    painter.setPen(QPen(QColor(palette::ink), 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree; from 20 through 140 more, this traces the
    // upper lid.
    painter.drawArc(QRectF(x - 2.9, 29.6, 5.8, 3.8), 20 * 16, 140 * 16);
  }
  QPen brows(darker(look.hair, 0.2), 1.4, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(brows);
  // The inner ends stay at y 28.2 and the tilt moves the outer ones: 1.3 lifts them to 26.7, -1.3
  // drops them to 29.3.
  painter.drawLine(QPointF(42.2, 28 - look.browTilt), QPointF(47.4, 28.2));
  painter.drawLine(QPointF(52.6, 28.2), QPointF(57.8, 28 - look.browTilt));
  if (look.facePaint) {
    painter.setPen(QPen(look.trim, 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(41.5, 34.5), QPointF(45.5, 35.5));
    painter.drawLine(QPointF(42, 36.8), QPointF(45.5, 37.6));
  }
  painter.setPen(QPen(darker(look.skin, 0.35), 0.9, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(47.5, 38.2), QPointF(52.5, 38.2));

  const QPainterPath front = hairFront(look.hairStyle);
  if (!front.isEmpty()) {
    QLinearGradient sheen(0, 4, 0, 34);
    sheen.setColorAt(0, lighter(look.hair, 0.25));
    sheen.setColorAt(1, darker(look.hair, 0.15));
    fillOutlined(painter, front, sheen, lineWidth);
  }
  if (look.hairStyle == 4) {
    // The hood's rim is a thick open curve painted last, so it frames the face and covers the
    // edges of the ears and the outline.
    QPainterPath rim(QPointF(36, 46));
    rim.cubicTo(33, 22, 43, 15, 50, 15);
    rim.cubicTo(57, 15, 67, 22, 64, 46);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(darker(look.cloth, 0.1), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(rim);
  }
}

}  // namespace

// The same arguments give the same look, because the variety comes from bits of the scrambled id
// and not from a random source. Changing the multiplier, a shift or a table's length would change
// the looks of existing characters.
FigureLook characterLook(int id, const QColor& color, const QColor& accent, SymbolKind emblem, bool alternate) {
  // Unsigned arithmetic wraps on overflow by definition, which spreads neighbouring ids apart. Id
  // 1 gives 2654435761, which leads to skin 1, hair style 1, hair tone 3, iris 3 and no cape.
  const unsigned n = static_cast<unsigned>(id) * 2654435761u;
  FigureLook look;
  look.skin = QColor::fromRgb(skinTones[(n >> 8) % skinTones.size()]);
  look.hairStyle = static_cast<int>((n >> 12) % 6);
  // The range is one larger than the table; the extra value, 5, picks hair in a darkened accent
  // colour instead of a table entry.
  const unsigned hairPick = (n >> 16) % (hairTones.size() + 1);
  look.hair = hairPick < hairTones.size() ? QColor::fromRgb(hairTones[hairPick]) : darker(accent, 0.2);
  look.shoulders = emblem == SymbolKind::Fist || emblem == SymbolKind::Shield ? 1.12
                   : emblem == SymbolKind::Spell || emblem == SymbolKind::Heal ? 0.88
                                                                               : 1.0;
  look.pose = emblem;
  look.cloth = darker(color, 0.15);
  look.trim = accent;
  look.eyes = QColor::fromRgb(irisTones[(n >> 24) % irisTones.size()]);
  look.cape = (n >> 20) % 3 == 0;
  // The result is -1.3, 0 or 1.3. The cast to int comes before the subtraction because an unsigned
  // 0 - 1 would wrap to a huge number.
  look.browTilt = static_cast<qreal>(static_cast<int>((n >> 22) % 3) - 1) * 1.3;
  look.facePaint = (n >> 27) % 4 == 1;
  look.pauldrons = emblem == SymbolKind::Shield || emblem == SymbolKind::Blade;
  if (alternate) {
    const QColor other = palette::alternate(color);
    // The alternate look replaces colours, eyes and cape after the normal choices, while skin,
    // hair style, build and pose stay the same. The trim must be set first, as hair and eyes are
    // derived from it.
    look.cloth = darker(other, 0.35);
    look.trim = lighter(palette::alternate(accent), 0.25);
    look.hair = lighter(look.trim, 0.55);
    look.eyes = lighter(look.trim, 0.6);
    look.glowingEyes = true;
    look.cape = true;
  }
  return look;
}

// The order of painting is the depth order, so a step moved earlier ends up behind those that
// follow. lineWidth is in device pixels, while positions and the plain pens use figure units.
void drawFigure(QPainter& painter, const FigureLook& look, qreal lineWidth) {
  painter.save();
  const Pose pose = poseFor(look.pose);
  const bool robed = look.pose == SymbolKind::Spell || look.pose == SymbolKind::Heal;

  // Flames, cape and back hair come first so that the body covers their middle.
  if (look.pose == SymbolKind::Aura) drawFlames(painter, look);
  if (look.cape) {
    const QPainterPath cape = closedPath({{30, 52}, {70, 52}, {86, 182}, {68, 176}, {50, 184}, {32, 176}, {14, 182}});
    fillOutlined(painter, cape, darker(look.trim, 0.45), lineWidth);
  }
  const QPainterPath back = hairBack(look.hairStyle);
  // For style 4 the shape is the back of a hood, so it takes the cloth colour rather than the
  // hair's.
  if (!back.isEmpty()) fillOutlined(painter, back, look.hairStyle == 4 ? darker(look.cloth, 0.25) : QBrush(look.hair), lineWidth);

  // Legs and boots, or a robe.
  if (robed) {
    fillOutlined(painter, robePath(), sideLight(look.cloth, 21, 79), lineWidth);
    // The hem repeats the robe's lower corners at y 190, so the two have to be changed together.
    fillOutlined(painter, closedPath({{24, 176}, {76, 176}, {79, 190}, {21, 190}}), look.trim, lineWidth);
  } else {
    fillOutlined(painter, legsPath(), sideLight(darker(look.cloth, 0.35), 33, 67), lineWidth);
    QPainterPath boots;
    boots.addRoundedRect(QRectF(34.5, 172, 14.5, 17), 3, 3);
    boots.addRoundedRect(QRectF(51.5, 172, 14.5, 17), 3, 3);
    fillOutlined(painter, boots, darker(look.trim, 0.5), lineWidth);
  }

  // The sword hangs behind the arm that holds it.
  if (look.pose == SymbolKind::Blade) drawSword(painter, pose.left.hand, lineWidth);

  QPainterPath neck;
  // The neck runs from y 40 to 52; the torso covers its lower end and the head, painted later, its
  // upper end.
  neck.addRect(QRectF(45, 40, 10, 12));
  fillOutlined(painter, neck, darker(look.skin, 0.12), lineWidth);
  fillOutlined(painter, torsoPath(look.shoulders), sideLight(look.cloth, 27, 73), lineWidth);
  // An open collar edged in the trim colour, and a belt.
  fillOutlined(painter, closedPath({{44, 48}, {56, 48}, {50, 58}}), darker(look.skin, 0.12), lineWidth);
  painter.setPen(QPen(look.trim, 2.4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(42.5, 48.5), QPointF(50, 60));
  painter.drawLine(QPointF(57.5, 48.5), QPointF(50, 60));
  QPainterPath belt;
  belt.addRect(QRectF(32.5, 97, 35, 7));
  fillOutlined(painter, belt, darker(look.trim, 0.1), lineWidth);
  drawSymbol(painter, look.pose, QRectF(43, 66, 14, 14), {look.trim, QColor(palette::ink), darker(look.trim, 0.35), 0.8});

  // The arms follow the torso and its emblem, so hands held before the chest, as in the Fist and
  // Heal poses, appear in front. The sleeve's light is centred on the hand's x, 8 units to each
  // side.
  for (const Arm& arm : {pose.left, pose.right}) {
    fillOutlined(painter, armPath(arm), sideLight(darker(look.cloth, 0.08), arm.hand.x() - 8, arm.hand.x() + 8), lineWidth);
    QPainterPath hand;
    hand.addEllipse(arm.hand, pose.handRadius, pose.handRadius);
    fillOutlined(painter, hand, look.skin, lineWidth);
  }
  if (look.pauldrons) {
    QPainterPath pads;
    // The pads follow the shoulder breadth: at 1.12 their centres lie 24.64 from the middle, near
    // x 25.4 and 74.6.
    pads.addEllipse(QPointF(50 - 22 * look.shoulders, 56), 8.5, 6.5);
    pads.addEllipse(QPointF(50 + 22 * look.shoulders, 56), 8.5, 6.5);
    fillOutlined(painter, pads, sideLight(look.trim, 20, 80), lineWidth);
  }
  // Painted after the arms so that the shield hides the hand carrying it.
  if (look.pose == SymbolKind::Shield) drawShield(painter, pose.right.hand, look, lineWidth);
  // The orb floats 10 units above the raised hand, at (85, 12) for the Spell pose.
  if (look.pose == SymbolKind::Spell) drawOrb(painter, pose.right.hand + QPointF(0, -10), 6, look.trim);
  // This fixed point lies just above and between the Heal hands at (46, 78) and (54, 78), so it
  // has to follow if that pose changes.
  if (look.pose == SymbolKind::Heal) drawOrb(painter, QPointF(50, 72), 6, QColor(0x9a, 0xf0, 0xb0));

  drawHead(painter, look, lineWidth);
  // characterLook does not assign halo, so a caller that wants the ring sets it on the look before
  // drawing.
  if (look.halo) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(palette::gold), 2.2));
    painter.drawEllipse(QPointF(50, 9), 14, 4);
  }
  painter.restore();
}

}  // namespace forge
