/*
 * Gives the generic catalog store tag-named entry points: hashes go in through loadTags, and
 * records come back by id or as the whole store.
 */
#pragma once
// Every tag record.
#include "data/CatalogStore.h"
#include "data/tags/Tag.h"

class Tags : public CatalogStore<Tag> {
  Q_OBJECT
 public:
  explicit Tags(ServiceContext& context, QObject* parent = nullptr);
  ~Tags() override;

  void loadTags(const wire::Json& hashes) { loadRecords(hashes); }
  Tag* newTag(qint64 id, const QString& hash) { return newRecord(id, hash); }
  Tag* getTag(const wire::Json& id) const { return getRecord(id); }
  const Store& _tags() const { return records(); }
};
