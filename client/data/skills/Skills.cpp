/*
 * Fetches the skill and effect icon atlases and ties skills to their substitutes. Both picture
 * loads are handed the same _updating set the constructor hooks, and when that set runs empty
 * linkSubstitutes walks the whole store.
 */
#include "data/skills/Skills.h"

#include "data/CacheFiles.h"
#include "data/DigestTable.h"
#include "data/PictureSync.h"
#include "data/characters/Characters.h"

Skills::Skills(ServiceContext& context, Characters& characters, QObject* parent)
    : CatalogStore(context, wire::RecordKind::Skill, parent), _characters(characters) {
  _updating.onEmpty = [this] { linkSubstitutes(); };
}

Skills::~Skills() = default;

void Skills::loadSkillpics(const QString& digest) {
  syncPicture(context(), this, {"/get/skills/skillpics.png", context().files.getSkillpicPath(), "skill icons"},
              digest, skillpics, _updating, true);
}

void Skills::loadEffectpics(const QString& digest) {
  syncPicture(context(), this, {"/get/skills/effectpics.png", context().files.getEffectpicPath(), "effect icons"},
              digest, effectpics, _updating, true);
}

void Skills::loadPictures(const wire::Json& table) {
  loadSkillpics(DigestTable::pictureDigest(table, "skillpics"));
  loadEffectpics(DigestTable::pictureDigest(table, "effectpics"));
}

void Skills::linkSubstitutes() {
  for (const auto& [id, skill] : records()) skill->linkSubstitute();
}

// The links are nulled in every record first, so no skill still points at another while
// clearRecords lets them go.
void Skills::FreeAll() {
  for (const auto& [id, skill] : records()) {
    skill->_owner = nullptr;
    skill->replace_back = nullptr;
    skill->replace_to = nullptr;
  }
  clearRecords();
}

// The atlases are cleared here because they are members of this class, beside the base state.
void Skills::reset() {
  CatalogService::reset();
  skillpics.clear();
  effectpics.clear();
}
