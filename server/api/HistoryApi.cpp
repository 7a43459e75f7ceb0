/*
 * Serves a player's last matches as compact JSON; without a readable id, history is not asked and
 * the reply is still JSON.
 */
#include "server/api/HistoryApi.h"

#include "server/api/BodyFields.h"
#include "wire/CompactJson.h"

namespace server::api {

void addHistoryRoutes(Router& router, history::MatchHistory& history) {
  router.post("get/last_matches/", kNoMatches, [&history](const wire::Json& body) {
    const std::optional<long long> id = idField(body, "userID");
    return id ? jsonReply(wire::compact(history.lastMatches(*id))) : jsonReply(kNoMatches);
  });
}

}  // namespace server::api
