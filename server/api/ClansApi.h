#pragma once
// Clan records by id or name, their roles and members, what a member may do in the clan,
// and every change players make to clans. A change answers kClanDone when it was stored and
// kClanRefusal otherwise; it acts on the clan of the session's player, whatever clan the
// body names.
#include "server/api/Router.h"
#include "server/api/SessionRoutes.h"
#include "server/core/clans/Clans.h"

namespace server::api {

inline constexpr const char* kClanRefusal = "F";
inline constexpr const char* kClanDone = "T";
// What a refused "set/clan/invite/accept/" answers in place of the clan's name: no name is empty.
inline constexpr const char* kAcceptRefusal = "";

// sessionRoutes adds to router; clans must outlive it.
void addClanRoutes(Router& router, SessionRoutes& sessionRoutes, clans::Clans& clans);

}  // namespace server::api
