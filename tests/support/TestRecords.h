#pragma once
// Catalog records as the server would serve them, for tests that hand records their replies
// or fill the cache by hand.
#include <QString>

#include <string>
#include <vector>

#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "wire/Json.h"
#include "wire/RecordKind.h"

// The record with the "hash" the server would give it.
wire::Json withHash(wire::RecordKind kind, wire::Json record);
QString hashOf(wire::RecordKind kind, const wire::Json& record);
// Its compact JSON text, as a reply or a cache file holds it.
QString textOf(const wire::Json& record);

// Caches each record under its id and loads the kind from a digest array of their hashes.
template <class Service>
void loadCached(GlobalServices& services, Service& service, wire::RecordKind kind,
                const std::vector<wire::Json>& records, void (Service::*loader)(const wire::Json&)) {
  wire::Json hashes = wire::Json::array();
  for (const wire::Json& record : records) {
    const wire::Json served = withHash(kind, record);
    services.fileManager().saveDataFile(kind, record[std::string(wire::info(kind).idKey)].get<qint64>(),
                                        textOf(served));
    hashes.push_back(served["hash"]);
  }
  (service.*loader)(hashes);
}

// Records of each kind with every member the client reads; tests change what they look at.
wire::Json characterRecord(qint64 id);
wire::Json skillRecord(qint64 id, const wire::Json& owner);
wire::Json rankRecord(qint64 id);
wire::Json missionRecord(qint64 id);
