/*
 * Builds the enter, update and exit routes of each queue from one table, and adds a route that
 * tells which kind a player is searching. Each queue handler first compares what the body claims
 * with the account's standing, then calls Matchmaking and turns the outcome into a fixed text. The
 * handlers keep a reference to the Matchmaking object, so it must outlive them.
 */
#include "server/api/MatchmakingApi.h"

#include <string>

#include "server/api/BodyFields.h"
#include "wire/CompactJson.h"

namespace server::api {
namespace {

using matchmaking::MatchKind;
using matchmaking::Matchmaking;
using matchmaking::SearchStatus;

// What each kind's requests carry besides the player's id and "sk".
struct Queue {
  MatchKind kind;
  const char* segment;  // of the path
  bool sendsLevel;      // "userLevel" on enter, update and exit
  bool sendsClan;       // "cid" on enter
};

// A new row gets its three routes from the loop below, but a kind that needs an opponent also
// needs the check in the enter handler.
constexpr Queue kQueues[] = {
    {MatchKind::Ladder, "ranked", true, true},
    {MatchKind::Quick, "quick", true, false},
    {MatchKind::Private, "private", false, false},
};

// The ranked row with "enter" gives "battle/matchmaking/ranked/enter/".
std::string queuePath(const Queue& queue, const char* action) {
  return std::string("battle/matchmaking/") + queue.segment + "/" + action + "/";
}

Reply statusReply(SearchStatus status) {
  switch (status) {
    case SearchStatus::Searching: return textReply(kSearching);
    case SearchStatus::CreatingMatch: return textReply(kCreatingMatch);
    case SearchStatus::InBattle: return textReply(kInBattle);
    // Leaves the switch for the refusal below, which also answers a value outside the enumerators.
    case SearchStatus::Refused: break;
  }
  return textReply(kMatchmakingRefusal);
}

// The level and clan a body names are only checked against the account's own.
bool standingMatches(const wire::Json& body, const Queue& queue, bool withClan, Matchmaking& matchmaking,
                     PlayerId player) {
  // Skips the standing lookup when there is nothing to compare, as for private queues. On enter,
  // ranked compares level and clan and quick only the level; on update and exit both compare only
  // the level.
  if (!queue.sendsLevel && !(withClan && queue.sendsClan)) return true;
  const std::optional<matchmaking::Standing> standing = matchmaking.standing(player);
  if (!standing) return false;
  if (queue.sendsLevel && idField(body, "userLevel") != standing->level) return false;
  return !(withClan && queue.sendsClan) || wholeField(body, "cid") == standing->clan;
}

}  // namespace

void addMatchmakingRoutes(SessionRoutes& routes, Matchmaking& matchmaking) {
  for (const Queue& queue : kQueues) {
    routes.postOwn(queuePath(queue, "enter"), "userID", kMatchmakingRefusal,
                   [&matchmaking, queue](const wire::Json& body, PlayerId player) {
                     if (!standingMatches(body, queue, true, matchmaking, player)) return statusReply(SearchStatus::Refused);
                     std::optional<PlayerId> opponent;
                     // Other kinds leave opponent empty and do not read "enemyID".
                     if (queue.kind == MatchKind::Private) {
                       opponent = idField(body, "enemyID");
                       if (!opponent) return statusReply(SearchStatus::Refused);
                     }
                     return statusReply(matchmaking.enter(player, queue.kind, opponent));
                   });
    // Here the player's id travels under "userIDUpdate", not "userID".
    routes.postOwn(queuePath(queue, "update"), "userIDUpdate", kMatchmakingRefusal,
                   [&matchmaking, queue](const wire::Json& body, PlayerId player) {
                     if (!standingMatches(body, queue, false, matchmaking, player)) {
                       return statusReply(SearchStatus::Refused);
                     }
                     return statusReply(matchmaking.update(player, queue.kind));
                   });
    routes.postOwn(queuePath(queue, "exit"), "userID", kMatchmakingRefusal,
                   [&matchmaking, queue](const wire::Json& body, PlayerId player) {
                     // The && matters: on a mismatch exit is not called, so the search stays as it
                     // was.
                     const bool ended =
                         standingMatches(body, queue, false, matchmaking, player) && matchmaking.exit(player, queue.kind);
                     return textReply(ended ? kSearchEnded : kMatchmakingRefusal);
                   });
  }

  // "" while idle, else the kind's number.
  routes.postOwn("battle/matchmaking/is_searching/", "userID", kMatchmakingRefusal,
                 [&matchmaking](const wire::Json&, PlayerId player) {
                   const std::optional<MatchKind> kind = matchmaking.searching(player);
                   // Tests whether a kind is present, not its number, so a kind numbered 0 would
                   // still differ from idle.
                   return textReply(kind ? std::to_string(matchmaking::number(*kind)) : "");
                 });

}

}  // namespace server::api
