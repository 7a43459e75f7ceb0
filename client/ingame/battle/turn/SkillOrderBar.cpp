/*
 * Shows the turn's uses as a row of icons and lets the player drag one a place forward or back. An
 * icon only emits moveWanted(); the bar finds the matching use, asks TurnData to move it and
 * rebuilds the whole row from skill_list(). Since that rebuild runs inside the mouse event of the
 * held icon, old icons are hidden first and deleted later, and the code that lists or drags icons
 * skips hidden ones.
 */
#include "ingame/battle/turn/SkillOrderBar.h"

#include <QHBoxLayout>
#include <QMouseEvent>

#include "data/skills/Skill.h"
#include "data/skills/Skills.h"
#include "ingame/battle/panels/PanelPictures.h"
#include "ingame/battle/turn/TurnData.h"
#include "singletons/GlobalServices.h"
#include "wire/CompactJson.h"

namespace {

constexpr int kAtlasCell = 75;

}  // namespace

SkillOrderIcon::SkillOrderIcon(const wire::Json& action, qint64 id, QWidget* parent)
    : QLabel(parent), representation(action), skillID(id) {
  setObjectName(QStringLiteral("SkillOrder"));
  setFixedSize(kSize, kSize);
  setScaledContents(true);
  setCursor(Qt::OpenHandCursor);
  setStyleSheet(QStringLiteral("border: 1px solid rgba(255, 255, 255, 110); border-radius: 3px;"));
  Skills& skills = services().skills();
  // The 75 px cell is scaled down to the 45 px label; an id without a skill leaves an empty frame.
  if (const Skill* skill = skills.getSkill(id)) {
    setPixmap(atlasPicture(skills.skillpics, skill->getSkillpicOffset(), QSize(kAtlasCell, kAtlasCell)));
  }
}

void SkillOrderIcon::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) _dragging = true;
}

void SkillOrderIcon::mouseMoveEvent(QMouseEvent* event) {
  // A moved icon is hidden at once and gone soon after; the hold ends with it.
  if (!_dragging || isHidden()) return;
  const double x = event->position().x();
  // Positions from 0 to 45 do nothing; -1 asks for one place earlier, 46 for one later.
  if (x < 0 || x > kSize) emit moveWanted(x < 0);
}

void SkillOrderIcon::mouseReleaseEvent(QMouseEvent*) { _dragging = false; }

SkillOrderBar::SkillOrderBar(TurnData& turn, QWidget* parent) : QWidget(parent), _turn(turn) {
  setObjectName(QStringLiteral("SkillOrderBar"));
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  _row = new QWidget(this);
  _row->setObjectName(QStringLiteral("HBox"));
  _layout = new QHBoxLayout(_row);
  _layout->setContentsMargins(4, 4, 4, 4);
  _layout->setSpacing(6);
  outer->addStretch();
  outer->addWidget(_row);
  outer->addStretch();
  setMinimumHeight(SkillOrderIcon::kSize + 8);
}

QList<SkillOrderIcon*> SkillOrderBar::icons() const {
  QList<SkillOrderIcon*> shown;
  // Replaced icons remain children of _row until the event loop deletes them, and child order need
  // not be layout order, hence the filter and the sort.
  for (SkillOrderIcon* icon : _row->findChildren<SkillOrderIcon*>(Qt::FindDirectChildrenOnly)) {
    if (!icon->isHidden()) shown.append(icon);
  }
  std::sort(shown.begin(), shown.end(), [this](SkillOrderIcon* a, SkillOrderIcon* b) {
    return _layout->indexOf(a) < _layout->indexOf(b);
  });
  return shown;
}

// The old icons go later: the held one is in the middle of its own mouse event.
void SkillOrderBar::renderSkillOrderBar() {
  while (QLayoutItem* item = _layout->takeAt(0)) {
    if (QWidget* old = item->widget()) {
      old->hide();
      old->deleteLater();
    }
    // takeAt() hands over the item, and deleting it does not delete its widget.
    delete item;
  }
  for (const TurnData::Use& use : _turn.skill_list()) {
    auto* icon = new SkillOrderIcon(use.action, use.skillId, _row);
    _layout->addWidget(icon);
    icon->show();
    connect(icon, &SkillOrderIcon::moveWanted, this, [this, icon](bool earlier) { move(icon, earlier); });
  }
}

void SkillOrderBar::move(SkillOrderIcon* icon, bool earlier) {
  const std::string text = wire::compact(icon->representation);
  const auto& uses = _turn.skill_list();
  for (std::size_t index = 0; index < uses.size(); ++index) {
    // Uses are matched by their compact text, so of two identical actions the first in the list is
    // moved.
    if (wire::compact(uses[index].action) != text) continue;
    // When the turn refuses the move, the same icons stay and the hold goes on.
    if (_turn.move(index, earlier)) {
      renderSkillOrderBar();
      emit orderChanged();
    }
    return;
  }
}
