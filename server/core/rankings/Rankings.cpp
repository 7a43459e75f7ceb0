/*
 * Keeps one fixed query for each board and turns its rows into a JSON list in the order the query
 * gives, with the value stored under the board's own key.
 */
#include "server/core/rankings/Rankings.h"

#include <array>
#include <string>

#include "server/store/RowReader.h"

namespace server::rankings {
namespace {

struct BoardQuery {
  const char* valueKey;
  // Each ORDER BY matches an index of its table, so only the places asked for are read.
  const char* selectTop;
};

// In the order of Board.
constexpr std::array<BoardQuery, 5> kBoards{{
    {"xp", "SELECT name, xp FROM users ORDER BY xp DESC, id_user LIMIT ?1"},
    {"xp", "SELECT name, xp FROM clans ORDER BY xp DESC, id_clan LIMIT ?1"},
    {"streak", "SELECT name, streak FROM users ORDER BY streak DESC, id_user LIMIT ?1"},
    {"highest_level", "SELECT name, highest_level FROM users ORDER BY highest_level DESC, id_user LIMIT ?1"},
    {"highest_streak", "SELECT name, highest_streak FROM users ORDER BY highest_streak DESC, id_user LIMIT ?1"},
}};

// The enum's value is the index, so both must keep one order: HighestLevel is 3 and picks the
// fourth entry. A value outside the table throws.
const BoardQuery& queryOf(Board board) { return kBoards.at(static_cast<std::size_t>(board)); }

}  // namespace

wire::Json Rankings::top(Board board, int places) {
  // Made an array at once, so a board without rows gives an empty list and not null.
  wire::Json list = wire::Json::array();
  const std::string key(queryOf(board).valueKey);
  for (const store::Row& row : store_.query(queryOf(board).selectTop, {std::int64_t{places}})) {
    store::RowReader column(row);
    wire::Json entry;
    entry["name"] = column.text();
    entry[key] = column.integer();
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace server::rankings
