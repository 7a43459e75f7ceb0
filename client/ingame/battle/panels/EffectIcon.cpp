/*
 * Draws one effect icon and manages its tooltip. The tooltip frame starts as a child of the icon
 * and moves to the window when first shown, after which the icon's destructor still deletes it.
 * insertLine grows the text and the minimum size together, and show_description places the frame
 * by the size that results. Left presses and releases leave as signals.
 */
#include "ingame/battle/panels/EffectIcon.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "data/skills/Skills.h"
#include "ingame/battle/panels/PanelPictures.h"
#include "ingame/battle/panels/EffectLines.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"

namespace {

constexpr int kIconSize = 26;
constexpr int kStacksX = 14;
constexpr int kStacksShift = 3;
constexpr int kLineHeight = 16;
constexpr int kTooltipMargin = 8;

}  // namespace

EffectIcon::EffectIcon(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BaseEffect"));
  setFixedSize(kIconSize, kIconSize);
  _sprite = new QLabel(this);
  _sprite->setObjectName(QStringLiteral("Sprite"));
  _sprite->setGeometry(0, 0, kIconSize, kIconSize);
  _stacks = new QLabel(this);
  _stacks->setObjectName(QStringLiteral("Stacks"));
  // The width is 26 - 14 + 3 = 15, so the label moved left to x 11 still ends at the icon's right
  // edge, 11 + 15 = 26.
  _stacks->setGeometry(kStacksX, kIconSize - 14, kIconSize - kStacksX + kStacksShift, 14);
  _stacks->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 10px;"));

  _description = new QFrame(this);
  _description->setObjectName(QStringLiteral("Description"));
  _description->setStyleSheet(QStringLiteral(
      "#Description { background: rgba(0, 20, 40, 235); border: 1px solid rgba(255, 255, 255, 110);"
      " border-radius: 4px; }"));
  auto* margin = new QVBoxLayout(_description);
  margin->setContentsMargins(kTooltipMargin, kTooltipMargin / 2, kTooltipMargin, kTooltipMargin / 2);
  _text = new QLabel(_description);
  _text->setObjectName(QStringLiteral("Text"));
  _text->setTextFormat(Qt::RichText);
  _text->setStyleSheet(QStringLiteral("color: white;"));
  margin->addWidget(_text);
  _description->hide();
}

// The tooltip may have moved to the window.
EffectIcon::~EffectIcon() { delete _description; }

void EffectIcon::setPicture(qint64 skillId) {
  Skills& skills = services().skills();
  const Skill* skill = skills.getSkill(skillId);
  if (skill == nullptr) return;
  _sprite->setPixmap(atlasPicture(skills.effectpics, skill->getEffectpicOffset(), QSize(kIconSize, kIconSize)));
}

void EffectIcon::setStacks(qint64 amount) {
  // A count of 12 puts the label at 14 - 3 = 11, a count of 7 at 14. Starting from the constant
  // each time keeps repeated calls from adding up.
  _stacks->move(kStacksX - (effect_lines::stacksShiftLeft(amount) ? kStacksShift : 0), _stacks->y());
  _stacks->setText(effect_lines::stacksText(amount));
}

void EffectIcon::insertLine(const QString& markup) {
  // Measured without tags, as they take no room on screen.
  const double needed = effect_lines::getTextSizeNeeded(effect_lines::withoutMarkup(markup));
  if (needed > longest_line_size) longest_line_size = needed;
  _lines.append(markup);
  _text->setText(RichText::toQtRichText(_lines.join(u'\n')));
  // Two lines with a longest of 100.4 pixels give 101 + 16 = 117 wide and 2 * 16 + 8 = 40 high.
  _description->setMinimumSize(static_cast<int>(std::ceil(longest_line_size)) + 2 * kTooltipMargin,
                               int(_lines.size()) * kLineHeight + kTooltipMargin);
}

QSize EffectIcon::descriptionMinimumSize() const { return _description->minimumSize(); }

QString EffectIcon::stacksLabel() const { return _stacks->text(); }

int EffectIcon::stacksX() const { return _stacks->x(); }

// Above the icon, kept inside the window.
void EffectIcon::show_description() {
  QWidget* screen = window();
  // Changing the parent hides a widget in Qt, so it is done only when needed and show() follows
  // below.
  if (_description->parentWidget() != screen) _description->setParent(screen);
  _description->adjustSize();
  const QSize size = _description->size();
  QPoint spot = mapTo(screen, QPoint(0, -size.height() - 2));
  // With no room above, the tooltip goes 2 pixels below the icon instead.
  if (spot.y() < 0) spot.setY(mapTo(screen, QPoint(0, height() + 2)).y());
  // A 200-pixel tooltip in an 800-pixel window may start at 0 to 600. The max keeps the upper
  // bound from falling below 0, which std::clamp does not allow.
  spot.setX(std::clamp(spot.x(), 0, std::max(0, screen->width() - size.width())));
  _description->move(spot);
  _description->raise();
  _description->show();
}

void EffectIcon::hide_description() { _description->hide(); }

bool EffectIcon::descriptionShown() const { return !_description->isHidden(); }

void EffectIcon::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit pressed();
}

// Qt sends the release to the widget that took the press, even when the pointer has left it.
void EffectIcon::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit released();
}
