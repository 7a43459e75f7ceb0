#pragma once
// The catalog's endpoints: the digest table, one record by id, mission picture digests and
// the downloads of every catalog file.
#include "server/api/Router.h"
#include "server/core/catalog/Catalog.h"

namespace server::api {

// The catalog's one refusal: the client handles a bare "F" without showing a message.
inline constexpr const char* kCatalogRefusal = "F";

// The routes read catalog, which must outlive the router.
void addCatalogRoutes(Router& router, const catalog::Catalog& catalog);

}  // namespace server::api
