#pragma once
// Player records by id or name, the owner's unlocked characters and missions, the team, the
// hidden team and the chosen title.
#include "server/api/SessionRoutes.h"
#include "server/core/users/Users.h"

namespace server::api {

// The refusal of the user endpoints; "set/team/", "/set/hide_team/" and "/set/title/" answer
// kTeamSaved when they stored what they were sent.
inline constexpr const char* kUserRefusal = "F";
inline constexpr const char* kTeamSaved = "T";

// users must outlive the router.
void addUserRoutes(SessionRoutes& routes, users::Users& users);

}  // namespace server::api
