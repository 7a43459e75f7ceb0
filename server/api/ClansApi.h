#pragma once
// Clan records by id or name, and what a member may do in the clan.
#include "server/api/Router.h"
#include "server/api/SessionRoutes.h"
#include "server/core/clans/Clans.h"

namespace server::api {

inline constexpr const char* kClanRefusal = "F";

// sessionRoutes adds to router; clans must outlive it.
void addClanRoutes(Router& router, SessionRoutes& sessionRoutes, clans::Clans& clans);

}  // namespace server::api
