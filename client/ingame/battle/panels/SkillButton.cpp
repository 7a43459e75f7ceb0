/*
 * Stacks four labels into one button and keeps the skill values that decide whether its lock may
 * lift. init fills the values from the catalog, updateSkillState overwrites those a state entry
 * carries, and unlock weighs them against the panel's permission and the energy pool. Values and
 * overlay are separate: a new value does not move the lock until lock or unlock is called.
 */
#include "ingame/battle/panels/SkillButton.h"

#include <QLabel>
#include <QMouseEvent>

#include "data/options/OptionsRecord.h"
#include "data/skills/Skills.h"
#include "ingame/battle/panels/PanelPictures.h"
#include "singletons/GlobalServices.h"

namespace {

constexpr int kIconCell = 75;

// Labels made later lie above earlier ones, so the order of the calls in the constructor puts the
// lock over the icon and the cooldown number over the lock. Mouse events pass through to the
// button itself.
QLabel* layer(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(0, 0, SkillButton::kSize, SkillButton::kSize);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// Strings, null and other non-numeric values count as false; 1 and 0.5 count as true.
bool truthOf(const wire::Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  return value.is_number() && value.get<double>() != 0.0;
}

}  // namespace

SkillButton::SkillButton(int slot, QWidget* parent) : QWidget(parent), skill_slot(slot) {
  setObjectName(QStringLiteral("Skill%1").arg(slot));
  setFixedSize(kSize, kSize);
  setCursor(Qt::PointingHandCursor);
  _back = layer(this, "Back");
  _back->setScaledContents(true);
  _back->setPixmap(clientPicture("skill_use"));
  _sprite = layer(this, "Sprite");
  _sprite->setGeometry(2, 2, kSize - 4, kSize - 4);
  _sprite->setScaledContents(true);
  _sprite->setStyleSheet(QStringLiteral("border: 1px solid rgba(255, 255, 255, 90); border-radius: 3px;"));
  _lock = layer(this, "Lock");
  _lock->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 150); border-radius: 3px;"));
  _cooldown = layer(this, "Cooldown");
  _cooldown->setAlignment(Qt::AlignCenter);
  _cooldown->setStyleSheet(QStringLiteral("color: white; font-size: 22px; font-weight: bold;"));
}

bool SkillButton::init(const wire::Json& skillId) {
  Skills& skills = services().skills();
  Skill* skill = skills.getSkill(skillId);
  // Leaves before the first assignment, so an unknown id keeps the former skill whole.
  if (skill == nullptr) return false;
  baseSkill = skill;
  _sprite->setPixmap(atlasPicture(skills.skillpics, skill->getSkillpicOffset(), QSize(kIconCell, kIconCell)));
  skill_chakra_cost = chakraFromText(skill->getChakra());
  skill_classes = chakraFromText(skill->getClasses());
  skill_cooldown = skill->getCooldown();
  skill_use_cooldown = skill->getCooldown();
  skill_target_type = skill->getTargetType();
  skill_target_multiple = skill->getTargetMultiple() != 0;
  skill_can_use = skill->getCanUse() != 0;
  cooldown(0);
  finished_loading = true;
  return true;
}

void SkillButton::updateSkillState(const wire::Json& entry) {
  if (!entry.is_object()) return;
  const auto id = entry.find("id_skill");
  if (id == entry.end()) return;
  // baseSkill becomes null if the record is destroyed, and the entry then goes through init like
  // one for a new skill.
  const bool same = baseSkill && wire::toWhole(*id) == baseSkill->getID();
  if (!same && !init(*id)) return;
  const auto read = [&entry](const char* key) {
    const auto found = entry.find(key);
    return found == entry.end() ? wire::Json() : *found;
  };
  // Overrides come after init, which would otherwise replace them with catalog values. A key the
  // entry lacks leaves its value as it was.
  if (entry.contains("chakra")) skill_chakra_cost = chakraFrom(read("chakra"));
  if (entry.contains("classes")) skill_classes = chakraFrom(read("classes"));
  if (entry.contains("current_cooldown")) {
    skill_cooldown = options_record::wholeNumber(read("current_cooldown"));
    cooldown(skill_cooldown);
  }
  if (entry.contains("cooldown")) skill_use_cooldown = options_record::wholeNumber(read("cooldown"));
  if (entry.contains("targetType")) skill_target_type = options_record::wholeNumber(read("targetType"));
  if (entry.contains("targetMultiple")) skill_target_multiple = truthOf(read("targetMultiple"));
  if (entry.contains("canUse")) skill_can_use = truthOf(read("canUse"));
}

bool SkillButton::hasEnoughChakra(const ChakraPool& pool) const { return ::hasEnoughChakra(pool, skill_chakra_cost); }

// Changes the text alone, not skill_cooldown, so a panel can blank the number without making the
// skill ready.
void SkillButton::cooldown(qint64 amount) { _cooldown->setText(amount == 0 ? QString() : QString::number(amount)); }

void SkillButton::lock() { _lock->show(); }

// Starts from locked and lifts the overlay when every condition holds. An affordable, usable skill
// with skill_cooldown 2 stays locked, as does one whose target type is 0.
void SkillButton::unlock(bool panelAllows, const ChakraPool& pool) {
  _lock->show();
  if (panelAllows && baseSkill && skill_can_use && hasEnoughChakra(pool) && skill_cooldown == 0 &&
      skill_target_type != 0) {
    _lock->hide();
  }
}

// isHidden reports the overlay's own state; isVisible would also be false while the surrounding
// window is not shown.
bool SkillButton::locked() const { return !_lock->isHidden(); }

QString SkillButton::cooldownText() const { return _cooldown->text(); }

QPixmap SkillButton::icon() const { return _sprite->pixmap(); }

// Hiding the label keeps its pixmap, so icon() still works while the icon is away.
void SkillButton::setIconHome(bool home) { _sprite->setVisible(home); }

void SkillButton::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the button cancels the press. The signal is sent for a locked button as
  // well.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit pressed(skill_slot);
}
