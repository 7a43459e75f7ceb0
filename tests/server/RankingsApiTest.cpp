/*
 * Checks the ranking lists by posting to a fresh GameServer whose store is filled directly with
 * SQL, so the expected order follows from known column values. One parameterised suite runs the
 * same four checks on each board of a table, mostly in both its ten-place and its hundred-place
 * form. A last test registers players and ties the rank shown on a user's record to that player's
 * position on the ladder list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameServer.h"
#include "HostileValues.h"

namespace {

using wire::Json;

// Seeds players (or clans) 1..n straight into the store, one column set per row.
void seedPlayers(TestStore& store, const std::string& column, const std::vector<long long>& values) {
  store.transaction([&] {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::string name = "P" + std::to_string(i + 1);
      // The column name is joined into the SQL because a bound parameter can't stand for an
      // identifier. The value at index 0 becomes id 1 with the name P1, so the names in a reply
      // tell which row is meant.
      store.query("INSERT INTO users (id_user, name, name_key, password_digest, register_time, " + column +
                      ") VALUES (?1, ?2, ?3, 'x', 0, ?4)",
                  {std::int64_t(i + 1), name, name, std::int64_t{values[i]}});
    }
  });
}

void seedClans(TestStore& store, const std::vector<long long>& xp) {
  store.transaction([&] {
    for (std::size_t i = 0; i < xp.size(); ++i) {
      const std::string name = "C" + std::to_string(i + 1);
      store.query("INSERT INTO clans (id_clan, name, name_key, abbreviation, created_time, xp) "
                  "VALUES (?1, ?2, ?3, 'CC', 0, ?4)",
                  {std::int64_t(i + 1), name, name, std::int64_t{xp[i]}});
    }
  });
}

struct Board {
  const char* path;  // the top-ten form; the top-hundred form puts "100" before the last "/"
  const char* key;
  // The users column that gets the seeded values. It isn't read for a clan board, as seedClans()
  // always writes xp.
  const char* column;
  bool clans;
};

const Board kBoards[] = {
    {"get/ladderrank/", "xp", "xp", false},
    {"get/clan_ladderrank/", "xp", "xp", true},
    {"get/streakrank/", "streak", "streak", false},
    {"get/highestlevelrank/", "highest_level", "highest_level", false},
    {"get/higheststreakrank/", "highest_streak", "highest_streak", false},
};

// Cuts the last character and appends the rest, so "get/ladderrank/" becomes "get/ladderrank100/".
// The path must end in a slash, because that character is dropped without a look.
std::string hundredForm(const std::string& path) { return path.substr(0, path.size() - 1) + "100/"; }

class EachBoard : public testing::TestWithParam<Board> {};

TEST_P(EachBoard, OrdersByItsNumberThenByTheLowerId) {
  const Board board = GetParam();
  GameServer server;
  // Rows 1..5: two ties, one negative number.
  const std::vector<long long> values{30, 90, 30, -5, 90};
  if (board.clans) seedClans(server.store(), values);
  else seedPlayers(server.store(), board.column, values);
  const std::string prefix = board.clans ? "C" : "P";
  const std::string key = board.key;
  // Rows 2 and 5 hold 90, rows 1 and 3 hold 30 and row 4 holds -5, so the order is 2, 5, 1, 3, 4.
  // The whole text is compared, which also fixes the order of the members and the lack of spaces.
  const std::string expected = "[{\"name\":\"" + prefix + "2\",\"" + key + "\":90},{\"name\":\"" + prefix + "5\",\"" +
                               key + "\":90},{\"name\":\"" + prefix + "1\",\"" + key + "\":30},{\"name\":\"" + prefix +
                               "3\",\"" + key + "\":30},{\"name\":\"" + prefix + "4\",\"" + key + "\":-5}]";
  EXPECT_EQ(server.post(board.path, Json::object()).body, expected);
  EXPECT_EQ(server.post(hundredForm(board.path), Json::object()).body, expected);
}

TEST_P(EachBoard, TheShortFormHoldsTenPlacesTheLongOneHundred) {
  const Board board = GetParam();
  GameServer server;
  std::vector<long long> values;
  // More rows than either form may return, so both limits have to cut the list.
  for (long long i = 1; i <= 130; ++i) values.push_back(i);  // the last row leads
  if (board.clans) seedClans(server.store(), values);
  else seedPlayers(server.store(), board.column, values);
  const Json ten = wire::parse(server.post(board.path, Json::object()).body);
  const Json hundred = wire::parse(server.post(hundredForm(board.path), Json::object()).body);
  ASSERT_EQ(ten.size(), 10u);
  ASSERT_EQ(hundred.size(), 100u);
  EXPECT_EQ(ten[0][board.key], 130);
  // The places run 130, 129 and so on down, so index 99 holds 130 - 99 = 31.
  EXPECT_EQ(hundred[99][board.key], 31);
  // The short form must be the start of the long one, not a list with an order of its own.
  for (std::size_t i = 0; i < ten.size(); ++i) EXPECT_EQ(ten[i], hundred[i]);
}

TEST_P(EachBoard, AnEmptyTableGivesAnEmptyList) {
  GameServer server;
  EXPECT_EQ(server.post(GetParam().path, Json::object()).body, "[]");
  EXPECT_EQ(server.post(hundredForm(GetParam().path), Json::object()).body, "[]");
}

TEST_P(EachBoard, ABodyThatIsNoObjectIsRefusedAndOddMembersAreNotRead) {
  GameServer server;
  // This fills users for a clan board too. Its list is then empty, and the checks below hold for
  // an empty array as well.
  seedPlayers(server.store(), "xp", {1});
  for (const std::string& body : unusableBodies()) {
    // The message shows only the first 20 characters, so a long body doesn't flood the test
    // output.
    EXPECT_EQ(server.post(GetParam().path, body).body, "F") << body.substr(0, 20);
  }
  const Answer odd = server.post(GetParam().path, Json{{"sk", Json::array()}, {"limit", 100000}});
  EXPECT_TRUE(wire::parse(odd.body).is_array()) << odd.body;
  EXPECT_LE(wire::parse(odd.body).size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Rankings, EachBoard, testing::ValuesIn(kBoards),
                         [](const testing::TestParamInfo<Board>& info) {
                           // Test names can't hold slashes: the 4 skips "get/" and pop_back()
                           // drops the closing slash, so "get/clan_ladderrank/" gives
                           // "clan_ladderrank".
                           std::string name = info.param.path + 4;
                           name.pop_back();
                           return name;
                         });

TEST(Rankings, APlayersLadderRankIsItsPlaceOnTheLadderList) {
  GameServer server;
  std::vector<Player> players;
  for (const char* name : {"Anwen", "Bertil", "Cosima", "Dario"}) players.push_back(server.registerPlayer(name));
  // Anwen and Cosima tie at 400, so their order rests on the lower id. Dario has 0 and must still
  // be listed.
  const std::vector<long long> xp{400, 900, 400, 0};
  for (std::size_t i = 0; i < players.size(); ++i) {
    server.store().query("UPDATE users SET xp = ?1 WHERE id_user = ?2", {std::int64_t{xp[i]}, std::int64_t{players[i].id}});
  }
  const Json ladder = wire::parse(server.post("get/ladderrank100/", Json::object()).body);
  ASSERT_EQ(ladder.size(), 4u);
  EXPECT_EQ(ladder[0]["name"], "Bertil");
  EXPECT_EQ(ladder[1]["name"], "Anwen");
  EXPECT_EQ(ladder[2]["name"], "Cosima");
  for (const Player& player : players) {
    const Json user = wire::parse(server.post("/get/user/", Json{{"infoID", player.id}, {"sk", player.key}}).body);
    const long long rank = user["ladder_rank"].get<long long>();
    // Both bounds are asserted before the rank is used as an index: rank 1 is ladder[0], and a
    // rank of 0 or 5 would read outside the list.
    ASSERT_GE(rank, 1);
    ASSERT_LE(rank, 4);
    EXPECT_EQ(ladder[rank - 1]["name"], user["name"]);
  }
}

}  // namespace
