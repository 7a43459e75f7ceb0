#include "server/core/rankings/Rankings.h"

#include <string>

#include "server/store/RowReader.h"

namespace server::rankings {
namespace {

// Each ORDER BY matches an index of its table, so only the places asked for are read.
const char* selectTop(Board board) {
  switch (board) {
    case Board::Ladder:
      return "SELECT name, xp FROM users ORDER BY xp DESC, id_user LIMIT ?1";
    case Board::ClanLadder:
      return "SELECT name, xp FROM clans ORDER BY xp DESC, id_clan LIMIT ?1";
    case Board::Streak:
      return "SELECT name, streak FROM users ORDER BY streak DESC, id_user LIMIT ?1";
    case Board::HighestLevel:
      return "SELECT name, highest_level FROM users ORDER BY highest_level DESC, id_user LIMIT ?1";
    case Board::HighestStreak:
      return "SELECT name, highest_streak FROM users ORDER BY highest_streak DESC, id_user LIMIT ?1";
  }
  return "";
}

}  // namespace

std::string_view valueKey(Board board) {
  switch (board) {
    case Board::Ladder:
    case Board::ClanLadder:
      return "xp";
    case Board::Streak:
      return "streak";
    case Board::HighestLevel:
      return "highest_level";
    case Board::HighestStreak:
      return "highest_streak";
  }
  return "";
}

wire::Json Rankings::top(Board board, int places) {
  wire::Json list = wire::Json::array();
  const std::string key(valueKey(board));
  for (const store::Row& row : store_.query(selectTop(board), {std::int64_t{places}})) {
    store::RowReader column(row);
    wire::Json entry;
    entry["name"] = column.text();
    entry[key] = column.integer();
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace server::rankings
