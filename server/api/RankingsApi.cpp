#include "server/api/RankingsApi.h"

#include <array>
#include <string>

#include "wire/CompactJson.h"

namespace server::api {

void addRankingRoutes(Router& router, rankings::Rankings& rankings) {
  using rankings::Board;
  struct Route {
    const char* name;
    Board board;
  };
  constexpr std::array<Route, 5> routes{{{"ladderrank", Board::Ladder},
                                         {"clan_ladderrank", Board::ClanLadder},
                                         {"streakrank", Board::Streak},
                                         {"highestlevelrank", Board::HighestLevel},
                                         {"higheststreakrank", Board::HighestStreak}}};
  for (const Route& route : routes) {
    for (const int places : {rankings::kTopTen, rankings::kTopHundred}) {
      const std::string path =
          "get/" + std::string(route.name) + (places == rankings::kTopHundred ? "100/" : "/");
      router.post(path, kRankingRefusal, [&rankings, board = route.board, places](const wire::Json&) {
        return jsonReply(wire::compact(rankings.top(board, places)));
      });
    }
  }
}

}  // namespace server::api
