#include "server/core/history/MatchHistory.h"

#include <string>

#include "server/core/users/TeamString.h"
#include "server/store/RowReader.h"

namespace server::history {
namespace {

using wire::Json;

constexpr int kMatchTypes = 3;

// The player's rows of one kind as first and as second player, each half on its own index.
// A row whose winner is neither player is not listed.
constexpr const char* kSelectRows =
    "SELECT h.first_user, a.name, b.name, h.winner, h.first_team, h.second_team, h.ended_time AS s, h.id_match AS m "
    "FROM match_history h JOIN users a ON a.id_user = h.first_user JOIN users b ON b.id_user = h.second_user "
    "WHERE h.first_user = ?1 AND h.match_type = ?2 AND h.winner IN (h.first_user, h.second_user) "
    "UNION ALL "
    "SELECT h.first_user, a.name, b.name, h.winner, h.first_team, h.second_team, h.ended_time AS s, h.id_match AS m "
    "FROM match_history h JOIN users a ON a.id_user = h.first_user JOIN users b ON b.id_user = h.second_user "
    "WHERE h.second_user = ?1 AND h.first_user <> ?1 AND h.match_type = ?2 "
    "AND h.winner IN (h.first_user, h.second_user) "
    "ORDER BY s DESC, m DESC LIMIT ?3";

// A stored team as the ids of its slots; a text that is no team string gives no ids.
Json teamIds(const std::string& text) {
  Json ids = Json::array();
  if (const std::optional<users::Team> team = users::parseTeamString(text)) {
    for (const long long id : *team) ids.push_back(id);
  }
  return ids;
}

}  // namespace

MatchHistory::MatchHistory(store::Store& store) : store_(store) {}

Json MatchHistory::list(long long userId, int matchType) {
  Json rows = Json::array();
  for (const store::Row& row : store_.query(kSelectRows, {userId, static_cast<long long>(matchType), static_cast<long long>(kRowsPerList)})) {
    store::RowReader column(row);
    Json match = Json::object();
    match["1i"] = column.integer();
    match["1"] = column.text();
    match["2"] = column.text();
    match["w"] = column.integer();
    match["t1"] = teamIds(column.text());
    match["t2"] = teamIds(column.text());
    match["s"] = column.integer();
    rows.push_back(std::move(match));
  }
  return rows;
}

Json MatchHistory::lastMatches(long long userId) {
  Json lists = Json::array();
  store_.read([&] {
    for (int type = 0; type < kMatchTypes; ++type) lists.push_back(list(userId, type));
  });
  return lists;
}

}  // namespace server::history
