#pragma once
// The battle paths: the match state poll, the turn, the surrender, the result and the chat.
#include "server/api/SessionRoutes.h"
#include "server/core/battle/Battles.h"

namespace server::api {

// What a refused battle request answers.
inline constexpr const char* kBattleRefusal = "F";

// battles must outlive the router.
void addBattleRoutes(SessionRoutes& routes, battle::Battles& battles);

}  // namespace server::api
