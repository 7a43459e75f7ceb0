#pragma once
// Searching for a match and pairing searchers. Every decision is one transaction over the
// store that reads again what it acts on, so server processes sharing a database agree;
// pairing happens inside the searchers' own requests and stale searches are judged from
// stored times, so nothing waits on a timer.
#include <optional>

#include "server/core/Clock.h"
#include "server/core/PlayerId.h"
#include "server/core/catalog/Loadouts.h"
#include "server/core/matchmaking/MatchKind.h"
#include "server/core/users/Users.h"
#include "server/store/Store.h"
#include "wire/Json.h"

namespace server::matchmaking {

enum class SearchStatus {
  Refused,        // no search of that kind, or an entry refused
  Searching,
  CreatingMatch,  // this request paired the player
  InBattle,       // the player is in a running match
};

// What a player's account says of it: the level from its experience and its clan (0: none).
struct Standing {
  long long level = 1;
  long long clan = 0;
};

class Matchmaking {
 public:
  Matchmaking(store::Store& store, users::Users& users, const catalog::Loadouts& loadouts, Clock clock);

  std::optional<Standing> standing(PlayerId player);

  // Starts a search with the player's stored team, refused for a player already searching
  // or playing, a team that is not three distinct unlocked characters, and (private) an
  // opponent that is the player or no player. Pairs at once when it can.
  SearchStatus enter(PlayerId player, MatchKind kind, std::optional<PlayerId> opponent = std::nullopt);
  // Keeps the player's search of that kind alive and pairs it when it can.
  SearchStatus update(PlayerId player, MatchKind kind);
  // Ends the player's search of that kind; false when there was none.
  bool exit(PlayerId player, MatchKind kind);
  // The kind the player is searching; nothing when idle.
  std::optional<MatchKind> searching(PlayerId player);

  // The state of the player's running match, stamped with the time it is read.
  std::optional<wire::Json> matchState(PlayerId player);

 private:
  struct Search {
    PlayerId player;
    long long level;
    std::optional<PlayerId> opponent;
    long long enteredAt;
  };

  static Search readSearch(const store::Row& row);  // as kSearchColumns selects it
  void dropStaleSearches(long long now);
  bool inMatch(PlayerId player);
  std::optional<Search> searchOf(PlayerId player, MatchKind kind);
  // Pairs what this request can pair; true when the player ends up in a match.
  bool pair(const Search& search, MatchKind kind, long long now);
  bool pairLongestWaiting(MatchKind kind, long long now);
  // false, with the search of a player whose team is no longer playable dropped, when the
  // two cannot start.
  bool createMatch(const Search& first, const Search& second, MatchKind kind, long long now);

  store::Store& store_;
  users::Users& users_;
  const catalog::Loadouts& loadouts_;
  Clock clock_;
};

}  // namespace server::matchmaking
