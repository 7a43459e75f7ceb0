/*
 * Reads a skill's fields from its JSON record and links the skill to its owner and to the skill it
 * stands in for. Linking has two stages: makeLinks() joins the owner's base skills, while
 * linkSubstitute() needs both skills of a pair loaded and so runs later.
 */
#include "data/skills/Skill.h"

#include <algorithm>

#include "data/AtlasCell.h"
#include "data/characters/Character.h"
#include "data/characters/Characters.h"
#include "data/skills/Skills.h"
#include "wire/Fields.h"

Skill::Skill(Skills& skills, qint64 position) : CatalogRecord(skills, position), _skills(skills) {}

QString Skill::getName() const { return text("name"); }

QString Skill::getDescription(const QString& language) const { return textIn("descriptions", language.toStdString()); }

std::optional<qint64> Skill::getOwner() const {
  auto it = data.is_object() ? data.find("character_owner") : data.end();
  if (it == data.end()) return std::nullopt;
  return wire::toWhole(*it);
}

QString Skill::getTags() const { return text("tags"); }

QString Skill::getChakra() const { return text("chakra"); }

qint64 Skill::getCooldown() const { return whole("cooldown"); }

QString Skill::getClasses() const { return text("classes"); }

qint64 Skill::getSubstitute() const { return whole("substitute"); }

QString Skill::getReplaceTo() const { return text("replace_to"); }

QString Skill::getReplaceBack() const { return text("replace_back"); }

qint64 Skill::getTargetType() const { return whole("targetType"); }

qint64 Skill::getTargetMultiple() const { return whole("targetMultiple"); }

qint64 Skill::getCanUse() const { return whole("canUse"); }

QPoint Skill::getSkillpicOffset() const { return atlasCellOffset(getID(), 12, 75, 75); }

QPoint Skill::getEffectpicOffset() const { return atlasCellOffset(getID(), 12, 26, 26); }

void Skill::makeLinks() {
  const auto ownerId = getOwner();
  Character* owner = ownerId ? _skills.characters().getCharacter(*ownerId) : nullptr;
  if (owner == nullptr) return;
  _owner = owner;
  // Keeps a skill that is linked again from being listed twice.
  if (!owner->baseSkills.contains(this)) owner->baseSkills.append(this);
  // Sorted after each join, so the order does not depend on which skill arrives first: 31 then 30
  // ends as 30, 31. A pointer whose skill is gone counts as id 0.
  std::sort(owner->baseSkills.begin(), owner->baseSkills.end(),
            [](const QPointer<Skill>& a, const QPointer<Skill>& b) {
              return (a ? a->getID() : 0) < (b ? b->getID() : 0);
            });
}

void Skill::linkSubstitute() {
  // Only a substitute, marked by a nonzero value, makes the link; it sets both ends, so the
  // replaced skill needs no call of its own.
  if (!loaded() || getSubstitute() == 0) return;
  Skill* replaced = getReplaceBack().isEmpty() ? nullptr : _skills.getSkill(getReplaceBack().toStdString());
  if (replaced == nullptr || !replaced->loaded()) return;
  // If two substitutes name the same skill, the one linked last stays in its replace_to.
  replaced->replace_to = this;
  replace_back = replaced;
}
