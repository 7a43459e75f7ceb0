#pragma once
// Player records by id or name, the owner's unlocked characters and missions, and the team.
#include "server/api/SessionRoutes.h"
#include "server/core/users/Users.h"

namespace server::api {

// The refusal of the user endpoints; "set/team/" answers kTeamSaved when it stored the team.
inline constexpr const char* kUserRefusal = "F";
inline constexpr const char* kTeamSaved = "T";

// users must outlive the router.
void addUserRoutes(SessionRoutes& routes, users::Users& users);

}  // namespace server::api
