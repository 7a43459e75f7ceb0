#pragma once
// The match history a profile shows; read by anyone, without a session.
#include "server/api/Router.h"
#include "server/core/history/MatchHistory.h"

namespace server::api {

// What "get/last_matches/" answers for a body without a player id: three empty lists.
inline constexpr const char* kNoMatches = "[[],[],[]]";

// history must outlive the router.
void addHistoryRoutes(Router& router, history::MatchHistory& history);

}  // namespace server::api
