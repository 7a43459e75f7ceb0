#pragma once
// Every skill record, and the skill and effect icon atlases.
#include "platform/LazyImage.h"

#include "data/CatalogStore.h"
#include "data/skills/Skill.h"

class Characters;

class Skills : public CatalogStore<Skill> {
  Q_OBJECT
 public:
  Skills(ServiceContext& context, Characters& characters, QObject* parent = nullptr);
  ~Skills() override;

  void loadSkills(const wire::Json& hashes) { loadRecords(hashes); }
  Skill* newSkill(qint64 id, const QString& hash) { return newRecord(id, hash); }
  Skill* getSkill(const wire::Json& id) const { return getRecord(id); }

  void loadSkillpics(const QString& digest);
  void loadEffectpics(const QString& digest);
  void loadPictures(const wire::Json& table) override;

  // Before quitting: drops every skill's links, then every record.
  void FreeAll();
  void reset() override;

  Characters& characters() const { return _characters; }

  LazyImage skillpics;   // 75 x 75, 12 a row, by skill id
  LazyImage effectpics;  // 26 x 26, 12 a row, by skill id

 private:
  // Substitutes are linked over the whole store once nothing is pending, so a pair read from
  // the cache and a pair fetched fresh, in whatever order, end up linked alike.
  void linkSubstitutes();

  Characters& _characters;
};
