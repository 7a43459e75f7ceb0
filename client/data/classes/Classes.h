/*
 * Puts class-specific names on the shared CatalogStore calls, which do the loading, creating and
 * looking up. getClass() takes the id as JSON, and its result needs a null check.
 */
#pragma once
// Every skill class record.
#include "data/CatalogStore.h"
#include "data/classes/Class.h"

class Classes : public CatalogStore<Class> {
  Q_OBJECT
 public:
  explicit Classes(ServiceContext& context, QObject* parent = nullptr);
  ~Classes() override;

  void loadClasses(const wire::Json& hashes) { loadRecords(hashes); }
  Class* newClass(qint64 id, const QString& hash) { return newRecord(id, hash); }
  Class* getClass(const wire::Json& id) const { return getRecord(id); }
  const Store& _classes() const { return records(); }
};
