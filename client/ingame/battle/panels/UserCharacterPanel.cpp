/*
 * Feeds state entries to the four skill buttons and runs the choice of one skill per turn.
 * move_to_selected records the choice in using_skill, which makes choosing() false, so the next
 * unlockButtons locks the whole row; skill_return undoes the choice. Opening or shutting the row
 * first returns a chosen skill, then lets the frame clock move the Selected slot's width. The
 * buttons check costs against the pool last given to setChakraPool, so a new pool shows only after
 * another unlocking call.
 */
#include "ingame/battle/panels/UserCharacterPanel.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "data/characters/Character.h"
#include "data/options/OptionsStore.h"
#include "data/skills/Skill.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "ingame/battle/panels/PanelPictures.h"
#include "ingame/battle/panels/SkillButton.h"
#include "platform/FrameClock.h"
#include "singletons/BattleManager.h"
#include "singletons/GlobalServices.h"

namespace {

constexpr double kRowSpeed = 165.0;  // px per second
const QString kRowStyle = QStringLiteral("#Skills { background: %1; border: 1px solid rgba(255, 255, 255, 60);"
                                         " border-radius: 4px; }");

}  // namespace

UserCharacterPanel::UserCharacterPanel(QWidget* parent)
    : CharacterPanel("allyBG", false, EffectsRow::Order::NewestLast, parent) {
  _skillsRow = new QFrame(this);
  _skillsRow->setObjectName(QStringLiteral("Skills"));
  auto* list = new QHBoxLayout(_skillsRow);
  list->setObjectName(QStringLiteral("list"));
  list->setContentsMargins(4, 4, 4, 4);
  list->setSpacing(3);
  _selected = new QLabel(_skillsRow);
  _selected->setObjectName(QStringLiteral("Selected"));
  _selected->setFixedSize(0, SkillButton::kSize);
  _selected->setScaledContents(true);
  _selected->setStyleSheet(QStringLiteral("#Selected { border: 1px dashed rgba(255, 255, 255, 120); border-radius: 3px; }"));
  // A QLabel has no click signal, so eventFilter turns a left release on it into selectedPressed.
  _selected->installEventFilter(this);
  _selected->hide();
  list->addWidget(_selected);
  for (int slot = 0; slot < 4; ++slot) {
    _skills[slot] = new SkillButton(slot, _skillsRow);
    // Buttons start locked and stay so until an unlocking call finds a skill that may be used.
    _skills[slot]->lock();
    list->addWidget(_skills[slot]);
    connect(_skills[slot], &SkillButton::pressed, this, &UserCharacterPanel::skillPressed);
  }
  setSkillsColor(services().optionsStore().skillBgColor());

  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  column->addStretch();
  column->addWidget(&effects());
  column->addWidget(_skillsRow, 0, Qt::AlignLeft);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(pictureHolder(), 0, Qt::AlignBottom);
  layout->addLayout(column);
}

void UserCharacterPanel::setSkillsColor(const QColor& color) {
  // HexArgb keeps the colour's alpha: black at alpha 128 becomes #80000000. The #Skills selector
  // keeps the background off the row's children.
  _skillsRow->setStyleSheet(kRowStyle.arg(color.name(QColor::HexArgb)));
}

void UserCharacterPanel::init(const wire::Json& characterId, const Rank* rank) {
  setSkillsColor(services().optionsStore().skillBgColor());
  _selected->setPixmap(clientPicture("skill_use"));
  // The base init comes first because the loop below reads baseCharacter. With fewer than four
  // skills the remaining buttons are left untouched.
  CharacterPanel::init(characterId, rank);
  if (baseCharacter) {
    const auto& skills = baseCharacter->baseSkills;
    for (int slot = 0; slot < int(_skills.size()) && slot < skills.size(); ++slot) {
      if (skills[slot]) _skills[slot]->init(skills[slot]->getID());
    }
  }
}

void UserCharacterPanel::applyState(const wire::Json& member) {
  effects().clear();
  const auto effectList = member.find("effects");
  if (effectList != member.end() && effectList->is_array()) {
    for (const wire::Json& effect : *effectList) {
      if (!effect.is_object() || !showsCharacter()) continue;
      effects().newEffect(effect.value("effect_pic_id", wire::Json()), effect.value("stacks", wire::Json()),
                          effect.value("subeffects", wire::Json()));
    }
  }
  const auto skills = member.find("skills");
  if (skills == member.end() || !skills->is_array()) return;
  // Entries match buttons by position, entry 0 to button 0. Extra entries are ignored, and buttons
  // without an entry keep their values.
  for (std::size_t k = 0; k < _skills.size() && k < skills->size(); ++k) _skills[k]->updateSkillState((*skills)[k]);
}

bool UserCharacterPanel::is_targettable(qint64) const { return showsCharacter(); }

void UserCharacterPanel::highlight(qint64 targetType) {
  if (is_targettable(targetType)) targettable();
}

// Both the dead flag and the target health are asked, so a character whose health is heading to 0
// can no longer choose even before setDead is called.
bool UserCharacterPanel::choosing() const {
  return !dead && targetHealth() > 0 && services().battleManager().is_my_turn() && using_skill == nullptr;
}

void UserCharacterPanel::unlockButtons() {
  const bool allows = choosing();
  for (SkillButton* button : _skills) button->unlock(allows, _chakraPool);
}

// Locks the buttons but leaves the chosen skill and the row's width alone, unlike lockAll.
void UserCharacterPanel::useSkillLock() {
  for (SkillButton* button : _skills) button->lock();
  untargettable();
}

void UserCharacterPanel::useSkillUnlock() { unlockButtons(); }

void UserCharacterPanel::updateSkills() { unlockButtons(); }

void UserCharacterPanel::lockAll() {
  for (SkillButton* button : _skills) button->lock();
  contractScroll();
  untargettable();
}

void UserCharacterPanel::unlockAll() {
  if (targetHealth() > 0 && services().battleManager().is_my_turn()) {
    unlockButtons();
    retractScroll();
  }
}

void UserCharacterPanel::retractScroll() {
  // Comes before the health check, so a chosen skill goes home even if the row does not open.
  skill_return();
  if (targetHealth() <= 0) return;
  scroll_retract = true;
  moveRow();
}

void UserCharacterPanel::contractScroll() {
  skill_return();
  scroll_retract = false;
  moveRow();
}

void UserCharacterPanel::moveRow() {
  // A glide under way needs no second connection, which would double its speed. It turns round by
  // itself because onRowFrame reads scroll_retract on every tick.
  if (_rowMoving) return;
  _rowMoving = true;
  _selected->show();
  connect(&services().frameClock(), &FrameClock::tick, this, &UserCharacterPanel::onRowFrame);
}

void UserCharacterPanel::onRowFrame(double elapsedSeconds) {
  const double end = scroll_retract ? SkillButton::kSize : 0.0;
  const double step = kRowSpeed * elapsedSeconds;
  _selectedWidth = end > _selectedWidth ? std::min(end, _selectedWidth + step) : std::max(end, _selectedWidth - step);
  _selected->setFixedWidth(static_cast<int>(_selectedWidth));
  // The exact comparison is sound because min and max clamp the width to end itself on the last
  // step.
  if (_selectedWidth != end) return;
  _rowMoving = false;
  disconnect(&services().frameClock(), &FrameClock::tick, this, &UserCharacterPanel::onRowFrame);
  _selected->setVisible(end > 0);
}

void UserCharacterPanel::move_to_selected(SkillButton& button) {
  // A second choice is ignored until skill_return has cleared the first.
  if (using_skill != nullptr) return;
  _selected->setPixmap(button.icon());
  _selected->setCursor(Qt::PointingHandCursor);
  button.setIconHome(false);
  using_skill = &button;
}

void UserCharacterPanel::skill_return() {
  if (using_skill == nullptr) return;
  using_skill->setIconHome(true);
  _selected->setPixmap(clientPicture("skill_use"));
  _selected->setCursor(Qt::ArrowCursor);
  using_skill = nullptr;
}

void UserCharacterPanel::setDead() {
  if (!dead) {
    dead = true;
    if (!dead_targettable) effects().clear();
    // Blanks the numbers only; each button's skill_cooldown remains.
    for (SkillButton* button : _skills) button->cooldown(0);
    lockAll();
    showDead(true);
  }
  toggle_render_facepic(facepicOption());
}

void UserCharacterPanel::setAlive() {
  if (dead) {
    // Must precede unlockAll, since choosing() refuses a dead character and would leave the
    // buttons locked.
    dead = false;
    unlockAll();
    showDead(false);
  }
  toggle_render_facepic(facepicOption());
}

bool UserCharacterPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == _selected && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    emit selectedPressed();
    return true;
  }
  return CharacterPanel::eventFilter(watched, event);
}
