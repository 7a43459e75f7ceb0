/*
 * Moves a player from a search row to a running match. enter and update each open one transaction,
 * drop stale searches, check whether the player is in a match and then call pair, which picks two
 * searches and hands them to createMatch. That removes both search rows and writes the match, its
 * two players and its first state. The clock is read once per transaction and passed down as now,
 * so expiry, waiting times and the start of the match all rest on the same moment.
 */
#include "server/core/matchmaking/Matchmaking.h"

#include <array>
#include <string>

#include "server/core/matchmaking/FirstState.h"
#include "server/core/matchmaking/SearchRules.h"
#include "server/store/RowReader.h"
#include "wire/CompactJson.h"
#include "wire/Level.h"

namespace server::matchmaking {
namespace {

// readSearch takes these columns by position, so their order and its reads must change together.
constexpr const char* kSearchColumns = "id_user, user_level, opponent, entered_at";

}  // namespace

Matchmaking::Matchmaking(store::Store& store, users::Users& users, const catalog::Loadouts& loadouts, Clock clock)
    : store_(store), users_(users), loadouts_(loadouts), clock_(std::move(clock)) {}

// The LEFT JOIN keeps a user without a clan in the result; the clan column is then null and
// becomes 0. No row at all means no such user.
std::optional<Standing> Matchmaking::standing(PlayerId player) {
  const auto rows = store_.query(
      "SELECT u.xp, m.id_clan FROM users u LEFT JOIN clan_members m ON m.id_user = u.id_user WHERE u.id_user = ?1",
      {player});
  if (rows.empty()) return std::nullopt;
  store::RowReader column(rows.front());
  const long long xp = column.integer();
  return Standing{.level = wire::level(xp), .clan = column.integerOrNull().value_or(0)};
}

// The limit itself counts as expired: at now = 100 a search last polled at 70 goes and one polled
// at 71 stays.
void Matchmaking::dropStaleSearches(long long now) {
  store_.query("DELETE FROM match_searches WHERE polled_at <= ?1", {now - kSearchLifetimeSeconds});
}

bool Matchmaking::inMatch(PlayerId player) {
  return !store_.query("SELECT id_match FROM match_players WHERE id_user = ?1", {player}).empty();
}

// Each read moves on to the next column. Braced initialisers run from left to right, so the fields
// are filled in the order of kSearchColumns.
Matchmaking::Search Matchmaking::readSearch(const store::Row& row) {
  store::RowReader column(row);
  return Search{.player = column.integer(),
                .level = column.integer(),
                .opponent = column.integerOrNull(),
                .enteredAt = column.integer()};
}

// A search of another kind gives nothing here, which makes update answer Refused for it.
std::optional<Matchmaking::Search> Matchmaking::searchOf(PlayerId player, MatchKind kind) {
  const auto rows =
      store_.query(std::string("SELECT ") + kSearchColumns + " FROM match_searches WHERE id_user = ?1 AND match_type = ?2",
                   {player, number(kind)});
  if (rows.empty()) return std::nullopt;
  return readSearch(rows.front());
}

// Each early return leaves status at Refused. The checks come before the first write for this
// player, so a refused entry keeps the player's ended match and stores no search.
SearchStatus Matchmaking::enter(PlayerId player, MatchKind kind, std::optional<PlayerId> opponent) {
  SearchStatus status = SearchStatus::Refused;
  store_.transaction([&] {
    const long long now = clock_();
    dropStaleSearches(now);
    if (inMatch(player)) return;
    // Asked without the match type: a player has at most one search over all kinds.
    if (!store_.query("SELECT id_user FROM match_searches WHERE id_user = ?1", {player}).empty()) return;
    if (!users_.battleTeam(player)) return;
    const std::optional<Standing> own = standing(player);
    if (!own) return;
    if (kind == MatchKind::Private) {
      if (!opponent || *opponent == player || !standing(*opponent)) return;
    } else {
      // An opponent given with a ladder or quick search is ignored and stored as null.
      opponent.reset();
    }
    // A new search leaves the player's ended match behind.
    store_.query("DELETE FROM match_endings WHERE id_user = ?1", {player});
    // Entry and poll time both start as now. Later polls move only polled_at, so entered_at keeps
    // measuring the whole wait, which widens the level band and decides who goes first.
    store_.query(
        "INSERT INTO match_searches (id_user, match_type, user_level, opponent, entered_at, polled_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?5)",
        {player, number(kind), own->level, opponent ? store::Value(*opponent) : store::Value(nullptr), now});
    // The row must be stored before pairing: pairLongestWaiting finds searchers in the table, and
    // createMatch expects to delete two rows.
    const Search search{player, own->level, opponent, now};
    status = pair(search, kind, now) ? SearchStatus::CreatingMatch : SearchStatus::Searching;
  });
  return status;
}

SearchStatus Matchmaking::update(PlayerId player, MatchKind kind) {
  SearchStatus status = SearchStatus::Refused;
  store_.transaction([&] {
    const long long now = clock_();
    dropStaleSearches(now);
    // Asked before the search is looked up, because a partner's request may have paired this
    // player and removed the search. Without this order such a player would be told Refused
    // instead of InBattle.
    if (inMatch(player)) {
      status = SearchStatus::InBattle;
      return;
    }
    const std::optional<Search> search = searchOf(player, kind);
    if (!search) return;
    store_.query("UPDATE match_searches SET polled_at = ?1 WHERE id_user = ?2", {now, player});
    status = pair(*search, kind, now) ? SearchStatus::CreatingMatch : SearchStatus::Searching;
  });
  return status;
}

// RETURNING gives back the deleted rows, so an empty result means that there was no search of this
// kind to end.
bool Matchmaking::exit(PlayerId player, MatchKind kind) {
  return !store_
              .query("DELETE FROM match_searches WHERE id_user = ?1 AND match_type = ?2 RETURNING id_user",
                     {player, number(kind)})
              .empty();
}

// Stale rows go first, so a player whose search has expired reads as idle even when no other
// request has cleaned up since.
std::optional<MatchKind> Matchmaking::searching(PlayerId player) {
  std::optional<MatchKind> kind;
  store_.transaction([&] {
    dropStaleSearches(clock_());
    const auto rows = store_.query("SELECT match_type FROM match_searches WHERE id_user = ?1", {player});
    if (!rows.empty()) kind = matchKindOf(store::RowReader(rows.front()).integer());
  });
  return kind;
}

std::optional<wire::Json> Matchmaking::matchState(PlayerId player) {
  const auto rows = store_.query(
      "SELECT m.state FROM match_players p JOIN matches m ON m.id_match = p.id_match WHERE p.id_user = ?1", {player});
  if (rows.empty()) return std::nullopt;
  wire::Json state = wire::parse(store::RowReader(rows.front()).text());
  if (!state.is_object()) return std::nullopt;
  // Changes only the copy that is answered; the stored state keeps its own time.
  state["matchServerTime"] = clock_();
  return state;
}

// A ladder pair must fit both bands. With levels 10 and 14, a search that waited 25 s allows 2 +
// 25 / 10 = 4, but a partner that waited 10 s allows 2 + 1 = 3, so they don't pair; once the
// partner has waited 20 s its band is 4 and they do. A private partner must be the one this player
// named and must have named this player in turn.
bool Matchmaking::pair(const Search& search, MatchKind kind, long long now) {
  // This may pair other searchers and leave the player waiting, so the answer also depends on
  // whether the player is now in a match.
  if (kind == MatchKind::Quick) return pairLongestWaiting(kind, now) && inMatch(search.player);
  std::vector<store::Row> partners;
  if (kind == MatchKind::Private) {
    partners = store_.query(std::string("SELECT ") + kSearchColumns +
                                " FROM match_searches WHERE match_type = ?1 AND id_user = ?2 AND opponent = ?3",
                            {number(kind), search.opponent.value_or(0), search.player});
  } else {
    // The closest level within both bands (the partner's is levelBand of its wait, written
    // out in SQL), then the longest waiting.
    partners = store_.query(
        std::string("SELECT ") + kSearchColumns +
            " FROM match_searches WHERE match_type = ?1 AND id_user <> ?2"
            " AND abs(user_level - ?3) <= ?4 AND abs(user_level - ?3) <= ?5 + (?6 - entered_at) / ?7"
            " ORDER BY abs(user_level - ?3), entered_at, id_user LIMIT 1",
        {number(kind), search.player, search.level, levelBand(now - search.enteredAt), kBaseLevelBand, now,
         kWideningSeconds});
  }
  if (partners.empty()) return false;
  const Search partner = readSearch(partners.front());
  // The earlier entry becomes the first player, and at equal times the lower id. The seats
  // therefore don't depend on whose request makes the pair.
  const bool partnerFirst = partner.enteredAt < search.enteredAt ||
                            (partner.enteredAt == search.enteredAt && partner.player < search.player);
  return partnerFirst ? createMatch(partner, search, kind, now) : createMatch(search, partner, kind, now);
}

// Empties the queue two at a time until fewer than two remain. It ends because createMatch removes
// at least one of the two rows whenever it returns. With A, B and C waiting and B's team
// unplayable, the first round drops B, the second pairs A with C, and the third finds nobody and
// answers true.
bool Matchmaking::pairLongestWaiting(MatchKind kind, long long now) {
  bool paired = false;
  for (;;) {
    const auto oldest = store_.query(std::string("SELECT ") + kSearchColumns +
                                         " FROM match_searches WHERE match_type = ?1 ORDER BY entered_at, id_user LIMIT 2",
                                     {number(kind)});
    if (oldest.size() < 2) return paired;
    // createMatch stands left of the || so that it still runs after an earlier round has paired
    // somebody.
    paired = createMatch(readSearch(oldest[0]), readSearch(oldest[1]), kind, now) || paired;
  }
}

// The teams are read again because they may have changed since the searches began. If one is no
// longer playable, its search is dropped and the other player goes on searching.
bool Matchmaking::createMatch(const Search& first, const Search& second, MatchKind kind, long long now) {
  const std::optional<users::Team> firstTeam = users_.battleTeam(first.player);
  const std::optional<users::Team> secondTeam = users_.battleTeam(second.player);
  if (!firstTeam || !secondTeam) {
    for (const auto& [search, team] : {std::pair{first, firstTeam}, std::pair{second, secondTeam}}) {
      if (!team) store_.query("DELETE FROM match_searches WHERE id_user = ?1", {search.player});
    }
    return false;
  }
  // Both searches must still be there as read: another process may have paired one of them.
  const auto taken = store_.query("DELETE FROM match_searches WHERE id_user IN (?1, ?2) RETURNING id_user",
                                  {first.player, second.player});
  // Thrown before anything of the match is written; it leaves through the caller's transaction.
  if (taken.size() != 2) throw store::StoreError("a search was paired elsewhere");
  // The state contains the match's id, which exists only after the insert. The row is therefore
  // stored first and its state filled in below, within the same transaction.
  const auto created = store_.query(
      "INSERT INTO matches (match_type, turn, turn_start_time, created_time, state) VALUES (?1, 0, ?2, ?2, '') "
      "RETURNING id_match",
      {number(kind), now});
  const long long matchId = store::onlyInteger(created).value_or(0);
  // Slots 0 and 1 follow the order of the sides given to firstMatchState.
  store_.query("INSERT INTO match_players (id_user, id_match, slot) VALUES (?1, ?3, 0), (?2, ?3, 1)",
               {first.player, second.player, matchId});
  const wire::Json state =
      firstMatchState(matchId, kind, {Side{first.player, *firstTeam}, Side{second.player, *secondTeam}}, now, loadouts_);
  store_.query("UPDATE matches SET state = ?1 WHERE id_match = ?2", {wire::compact(state), matchId});
  return true;
}

}  // namespace server::matchmaking
