/*
 * Gives the generic catalog store title-named entry points: hashes go in through loadTitles, and
 * records come back by id or as the whole store, read-only.
 */
#pragma once
// Every title record, from title 0.
#include "data/CatalogStore.h"
#include "data/titles/Title.h"

class Titles : public CatalogStore<Title> {
  Q_OBJECT
 public:
  explicit Titles(ServiceContext& context, QObject* parent = nullptr);
  ~Titles() override;

  void loadTitles(const wire::Json& hashes) { loadRecords(hashes); }
  Title* newTitle(qint64 id, const QString& hash) { return newRecord(id, hash); }
  Title* getTitle(const wire::Json& id) const { return getRecord(id); }
  const Store& _titles() const { return records(); }
};
