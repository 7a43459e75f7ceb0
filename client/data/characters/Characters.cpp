/*
 * Brings the five character atlases up to date and takes records and pictures down again.
 * loadPictures starts all the atlas loads from one digest table, and each load runs through
 * syncPicture with its own element in _updating. The loads don't wait for each other, so no order
 * of arrival may be relied on.
 */
#include "data/characters/Characters.h"

#include "data/CacheFiles.h"
#include "data/DigestTable.h"
#include "data/PictureSync.h"

Characters::Characters(ServiceContext& context, QObject* parent)
    : CatalogStore(context, wire::RecordKind::Character, parent) {}

Characters::~Characters() = default;

void Characters::loadFacepics(const QString& digest) {
  // The last argument makes syncPicture add the pending element itself. With false, its later
  // remove would take away an element that belongs to other work.
  syncPicture(context(), this, {"/get/characters/facepics.png", context().files.getFacepicPath(), "face pictures"},
              digest, facepics, _updating, true);
}

void Characters::loadRenderpics(const QString& digest) {
  syncPicture(context(), this,
              {"/get/characters/renderpics.png", context().files.getRenderpicPath(), "render pictures"}, digest,
              renderpics, _updating, true);
}

void Characters::loadTRFacepics(const QString& digest) {
  syncPicture(context(), this,
              {"/get/characters/tr_facepics.png", context().files.getTRFacepicPath(), "alternate-form faces"},
              digest, trfacepics, _updating, true);
}

void Characters::loadTRRenderpics(const QString& digest) {
  syncPicture(context(), this,
              {"/get/characters/tr_renderpics.png", context().files.getTRRenderpicPath(), "alternate-form renders"},
              digest, trrenderpics, _updating, true);
}

void Characters::loadRenderBackgroundpics(const QString& digest) {
  syncPicture(context(), this,
              {"/get/characters/renderpic_background.png", context().files.getRenderBackgroundpicPath(),
               "render backgrounds"},
              digest, render_backgroundpics, _updating, true);
}

// The table's keys differ from the file names in the URLs: "trfacepics" is the digest of
// tr_facepics.png, and "renderbackgroundpics" that of renderpic_background.png.
void Characters::loadPictures(const wire::Json& table) {
  loadFacepics(DigestTable::pictureDigest(table, "facepics"));
  loadRenderpics(DigestTable::pictureDigest(table, "renderpics"));
  loadTRFacepics(DigestTable::pictureDigest(table, "trfacepics"));
  loadTRRenderpics(DigestTable::pictureDigest(table, "trrenderpics"));
  loadRenderBackgroundpics(DigestTable::pictureDigest(table, "renderbackgroundpics"));
}

void Characters::FreeAll() {
  // The skill links are cleared while every character still exists. They are QPointers, so this
  // drops the links and doesn't delete the skills.
  for (const auto& [id, character] : records()) character->baseSkills.clear();
  clearRecords();
}

void Characters::reset() {
  CatalogService::reset();
  // A new atlas member has to be added to this list too, or it would keep its old picture through
  // a reset.
  for (LazyImage* atlas : {&facepics, &renderpics, &trfacepics, &trrenderpics, &render_backgroundpics}) atlas->clear();
}
