#pragma once
// The top-ten and top-hundred lists of players and clans; the body is {} and is not read.
#include "server/api/Router.h"
#include "server/core/rankings/Rankings.h"

namespace server::api {

// What a body that is not a JSON object gets in place of a list.
inline constexpr const char* kRankingRefusal = "F";

// rankings must outlive router.
void addRankingRoutes(Router& router, rankings::Rankings& rankings);

}  // namespace server::api
