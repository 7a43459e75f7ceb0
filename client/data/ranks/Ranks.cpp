/*
 * Keeps the rank records together with one badge atlas for all of them. loadPictures() picks the
 * "rankpics" digest out of the table and loadRankpics() syncs the picture against it.
 */
#include "data/ranks/Ranks.h"

#include "data/CacheFiles.h"
#include "data/DigestTable.h"
#include "data/PictureSync.h"

Ranks::Ranks(ServiceContext& context, QObject* parent) : CatalogStore(context, wire::RecordKind::Rank, parent) {}

Ranks::~Ranks() = default;

void Ranks::loadRankpics(const QString& digest) {
  syncPicture(context(), this, {"/get/ranks/rankpics.png", context().files.getRankpicPath(), "rank badges"}, digest,
              rankpics, _updating, true);
}

void Ranks::loadPictures(const wire::Json& table) { loadRankpics(DigestTable::pictureDigest(table, "rankpics")); }

void Ranks::reset() {
  CatalogService::reset();
  // The atlas is held beside the records and is cleared separately.
  rankpics.clear();
}
