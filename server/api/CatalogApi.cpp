#include "server/api/CatalogApi.h"

#include <optional>

#include "wire/Fields.h"

namespace server::api {
namespace {

std::optional<long long> requestedId(const wire::Json& body) {
  auto id = body.find("id");
  if (id == body.end()) return std::nullopt;
  return wire::toWhole(*id);
}

}  // namespace

void addCatalogRoutes(Router& router, const catalog::Catalog& catalog) {
  router.post("/get/hashtable/", kCatalogRefusal,
              [&catalog](const wire::Json&) { return jsonReply(catalog.digestTable); });

  for (const wire::RecordKindInfo& kind : wire::kRecordKinds) {
    router.post(kind.endpoint, kCatalogRefusal, [&catalog, kind = kind.kind](const wire::Json& body) {
      const auto id = requestedId(body);
      const catalog::ServedRecordText* record = id ? catalog.record(kind, *id) : nullptr;
      return record != nullptr ? jsonReply(record->text) : textReply(kCatalogRefusal);
    });
  }

  // The digest as a JSON text: the hex digits inside double quotes.
  router.post("/get/missions/pics", kCatalogRefusal, [&catalog](const wire::Json& body) {
    const auto id = requestedId(body);
    const auto hash = id ? catalog.missionPictureHash(*id) : std::nullopt;
    return hash ? jsonReply("\"" + *hash + "\"") : textReply(kCatalogRefusal);
  });

  for (const auto& entry : catalog.downloads) {
    const catalog::Download& download = entry.second;
    router.get(entry.first, [&download] { return Reply{200, download.contentType, download.bytes}; });
  }
}

}  // namespace server::api
