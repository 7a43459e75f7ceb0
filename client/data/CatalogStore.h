#pragma once
// The store of a catalog service: records by whole-number id, created in id order by the
// start-up loader. R is the record class; R::Service the service that derives from this.
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/CacheFiles.h"
#include "data/CatalogService.h"
#include "wire/Fields.h"
#include "wire/Json.h"

template <class R>
class CatalogStore : public CatalogService {
 public:
  using Store = std::map<qint64, std::unique_ptr<R>>;

  // The record under the id, given as text or number ("2", 2, 2.0); null when there is none.
  R* getRecord(const wire::Json& id) const {
    const auto whole = wire::toWhole(id);
    if (!whole) return nullptr;
    auto it = _records.find(*whole);
    return it == _records.end() ? nullptr : it->second.get();
  }

  const Store& records() const { return _records; }

  void loadRecords(const wire::Json& hashes) override {
    const qint64 firstId = wire::info(kind()).firstId;
    if (hashes.is_array()) {
      const std::vector<std::optional<QString>> cached =
          context().files.readDataFiles(kind(), firstId, static_cast<int>(hashes.size()));
      qint64 id = firstId;
      for (const wire::Json& hash : hashes) {
        const QString text = QString::fromStdString(wire::toText(hash).value_or(""));
        newRecord(id, text, cached[static_cast<size_t>(id - firstId)]);
        ++id;
      }
    }
    _updating.remove();
  }

 protected:
  using CatalogService::CatalogService;

  // The record is stored once its creation has run (taking its cached text, read here when
  // not given, or sending a fetch).
  R* newRecord(qint64 id, const QString& hash) { return newRecord(id, hash, context().files.readDataFile(kind(), id)); }
  R* newRecord(qint64 id, const QString& hash, const std::optional<QString>& cached) {
    auto record = std::make_unique<R>(static_cast<typename R::Service&>(*this), id);
    R* created = record.get();
    created->create(hash, cached);
    _records[id] = std::move(record);
    return created;
  }

  void clearRecords() override { _records.clear(); }

 private:
  Store _records;
};
