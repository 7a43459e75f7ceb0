#pragma once
// A skill: its owner, its costs and targets for the battle, and the skills it swaps with.
#include <QPoint>
#include <QPointer>

#include <optional>

#include "data/CatalogRecord.h"

class Character;
class Skills;

class Skill : public CatalogRecord {
  Q_OBJECT
 public:
  using Service = Skills;
  Skill(Skills& skills, qint64 position);

  QString getName() const;
  QString getDescription(const QString& language = QStringLiteral("en")) const;
  std::optional<qint64> getOwner() const;  // "character_owner", nothing when null
  QString getTags() const;
  QString getChakra() const;
  qint64 getCooldown() const;
  QString getClasses() const;
  qint64 getSubstitute() const;
  QString getReplaceTo() const;    // "" when null
  QString getReplaceBack() const;  // "" when null
  qint64 getTargetType() const;
  qint64 getTargetMultiple() const;
  qint64 getCanUse() const;
  QPoint getSkillpicOffset() const;
  QPoint getEffectpicOffset() const;

  // A substitute and the skill it replaces point at each other; made once every skill is in.
  void linkSubstitute();

  QPointer<Character> _owner;
  QPointer<Skill> replace_to;    // the skill that replaces this one
  QPointer<Skill> replace_back;  // for a substitute, the skill it replaces

 protected:
  // Joins the owner's base skills.
  void makeLinks() override;

 private:
  Skills& _skills;
};
