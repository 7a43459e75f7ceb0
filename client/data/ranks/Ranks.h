#pragma once
// Every rank record, and the rank badge atlas.
#include "platform/LazyImage.h"

#include "data/CatalogStore.h"
#include "data/ranks/Rank.h"

class Ranks : public CatalogStore<Rank> {
  Q_OBJECT
 public:
  explicit Ranks(ServiceContext& context, QObject* parent = nullptr);
  ~Ranks() override;

  void loadRanks(const wire::Json& hashes) { loadRecords(hashes); }
  Rank* newRank(qint64 id, const QString& hash) { return newRecord(id, hash); }
  Rank* getRank(const wire::Json& id) const { return getRecord(id); }
  const Store& _ranks() const { return records(); }

  void loadRankpics(const QString& digest);
  void loadPictures(const wire::Json& table) override;
  void reset() override;

  LazyImage rankpics;  // 196 x 196, 6 a row, by rank id
};
