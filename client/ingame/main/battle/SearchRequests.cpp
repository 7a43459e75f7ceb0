/*
 * Builds the JSON bodies of the matchmaking requests from the logged-in user, read afresh on each
 * call, so a change of user or level shows in the next request. Without a user the helpers fall
 * back to an empty id, level 1 and clan 0, and a body is still made.
 */
#include "ingame/main/battle/SearchRequests.h"

#include <string>

#include "data/clans/Clan.h"
#include "data/users/User.h"
#include "ingame/main/battle/MatchKinds.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Server.h"

namespace {

const User* player() { return services().loggedUser().current_user.get(); }

std::string playerId() { return player() != nullptr ? std::to_string(player()->getID()) : std::string(); }

int playerLevel() { return player() != nullptr ? player()->getLevel() : 1; }

qint64 playerClan() {
  if (player() == nullptr) return 0;
  const std::shared_ptr<Clan> clan = player()->getClan();
  return clan != nullptr ? clan->getID() : 0;
}

wire::Json sk() { return services().loggedUser().skValue(); }

}  // namespace

QString SearchRequests::url(const QString& path) { return services().server().baseUrl + path; }

wire::Json SearchRequests::sessionBody() { return wire::Json{{"userID", playerId()}, {"sk", sk()}}; }

// Kinds other than ladder and quick fall to the default case, which sends the opponent's id and no
// level; a new kind therefore needs its own case here.
wire::Json SearchRequests::enterBody(int kind, qint64 enemyId) {
  switch (kind) {
    case MatchKinds::kLadder:
      return wire::Json{{"userID", playerId()},
                        {"userLevel", std::to_string(playerLevel())},
                        {"cid", playerClan()},
                        {"sk", sk()}};
    case MatchKinds::kQuick:
      return wire::Json{{"userID", playerId()}, {"userLevel", std::to_string(playerLevel())}, {"sk", sk()}};
    default:
      return wire::Json{{"userID", playerId()}, {"enemyID", std::to_string(enemyId)}, {"sk", sk()}};
  }
}

// The id travels as "userIDUpdate" here, while the enter and exit bodies name it "userID".
wire::Json SearchRequests::updateBody(int kind) {
  if (kind == MatchKinds::kPrivate) return wire::Json{{"userIDUpdate", playerId()}, {"sk", sk()}};
  return wire::Json{{"userIDUpdate", playerId()}, {"userLevel", std::to_string(playerLevel())}, {"sk", sk()}};
}

wire::Json SearchRequests::exitBody(int kind) {
  if (kind == MatchKinds::kPrivate) return wire::Json{{"userID", playerId()}, {"sk", sk()}};
  return wire::Json{{"userID", playerId()}, {"userLevel", std::to_string(playerLevel())}, {"sk", sk()}};
}
