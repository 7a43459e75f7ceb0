#pragma once
// Clan records by id or name, and what a member may do in the clan.
#include "server/api/Router.h"
#include "server/core/accounts/Sessions.h"
#include "server/core/clans/Clans.h"

namespace server::api {

inline constexpr const char* kClanRefusal = "F";

// clans and sessions must outlive the router.
void addClanRoutes(Router& router, clans::Clans& clans, accounts::Sessions& sessions);

}  // namespace server::api
