#pragma once
// Entering, polling and leaving the three match queues, and whether a search runs.
#include "server/api/SessionRoutes.h"
#include "server/core/matchmaking/Matchmaking.h"

namespace server::api {

// The answers of the queue paths; any other text ends the client's search.
inline constexpr const char* kMatchmakingRefusal = "F";
inline constexpr const char* kSearching = "SEARCHING";
inline constexpr const char* kCreatingMatch = "CREATING MATCH";
inline constexpr const char* kInBattle = "IN BATTLE";
// What an exit answers when it ended a search (the client does not read it).
inline constexpr const char* kSearchEnded = "T";

// matchmaking must outlive the router.
void addMatchmakingRoutes(SessionRoutes& routes, matchmaking::Matchmaking& matchmaking);

}  // namespace server::api
