// Malformed and hostile bodies on every matchmaking path: refused, nothing stored, and the
// server still answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchmakingServer.h"

namespace {

using namespace matchmaking_bodies;
using wire::Json;

// The test puts each of these into each member of each body, so a value belongs here only if it is
// bad everywhere; a plain "1" would be a good id for some member. The long run of sevens is all
// digits, so a check for digits alone lets it through. The last value is a well-formed team except
// for its line end.
std::vector<Json> hostileValues() {
  return {
      Json(true),  Json(),        Json::object(),     Json::array({1}),
      Json(1.5),   Json(-1),      Json(0),            Json(1e300),
      Json(""),    Json(std::string(600 * 1024, '7')), Json(std::string(600 * 1024, 'x')),
      Json("1; DROP TABLE match_searches"), Json("' OR 1=1 --"), Json("1|2|3\n"),
  };
}

// Some are no JSON at all, some are valid JSON but not an object, one opens 100000 arrays without
// closing them, and the last has the right shape but bytes that are not UTF-8.
std::vector<std::string> unusableBodies() {
  return {"", "not json", "[]", "12", "\"x\"", "null", "{\"sk\":", std::string(100000, '['),
          "{\"userID\":\"\xff\xfe\",\"sk\":\"\xff\"}"};
}

// What Mira is doing when a path is tried.
enum class Doing { Idle, Searching, Playing };

// The body is good only while Mira is in the stated situation, so prepare must run before it is
// used; an exit, for instance, needs a search to leave.
struct Endpoint {
  std::string path;
  Json body;  // a good request of Mira's
  Doing doing;
  std::string segment;  // of the search she runs while Searching
};

class HostileMatchmakingRequests : public MatchmakingServer {
 protected:
  void SetUp() override {
    MatchmakingServer::SetUp();
    if (!server) return;
    mira = searcher("Mira");
    oren = searcher("Oren");
    tess = searcher("Tess");
    // The clan is stored in mira before any body is built, because endpoints() makes its bodies
    // from her.
    mira.clan = *server->services().clans.create(mira.id, "Lantern Watch", "LW");
  }

  std::vector<Endpoint> endpoints() const {
    std::vector<Endpoint> all;
    // Gives three entries for each segment: entering while idle, then updating and leaving while a
    // search runs. The two status paths after the loop use a quick search or match.
    for (const std::string_view segment : kSegments) {
      const std::string kind(segment);
      all.push_back({queuePath(segment, "enter"), enterBody(segment, mira, oren.id), Doing::Idle, kind});
      all.push_back({queuePath(segment, "update"), updateBody(segment, mira), Doing::Searching, kind});
      all.push_back({queuePath(segment, "exit"), exitBody(segment, mira), Doing::Searching, kind});
    }
    all.push_back({kIsSearching, ownBody(mira), Doing::Searching, "quick"});
    all.push_back({kMatchState, ownBody(mira), Doing::Playing, "quick"});
    return all;
  }

  // Puts Mira in the endpoint's situation and moves the clock, so that a poll taken by
  // mistake would show in the stored times.
  void prepare(const Endpoint& endpoint) {
    // Players are deleted before matches, so no player row is left pointing at a match that is
    // gone. Clearing all three tables keeps one endpoint's search or match from affecting the
    // next.
    for (const char* table : {"match_players", "matches", "match_searches"}) {
      server->store().query("DELETE FROM " + std::string(table));
    }
    if (endpoint.doing == Doing::Searching) {
      // The reply must be SEARCHING: if Mira were matched at once there would be no search left to
      // update or leave.
      ASSERT_EQ(post(queuePath(endpoint.segment, "enter"), enterBody(endpoint.segment, mira, tess.id)), "SEARCHING");
    } else if (endpoint.doing == Doing::Playing) {
      // Mira has to enter first and wait. Oren's search then finds hers, which is why his reply is
      // the one that says a match is being made.
      post(queuePath("quick", "enter"), enterBody("quick", mira));
      ASSERT_EQ(post(queuePath("quick", "enter"), enterBody("quick", oren)), "CREATING MATCH");
    }
    now += 1;
    before = snapshot();
  }

  std::string snapshot() {
    std::string state;
    // Ends each value, row and query with a different sign, so that a value which moved to another
    // row or table cannot produce the same text. The match tables are read with every column,
    // which takes in their stored times.
    auto add = [&](const std::string& sql) {
      for (const auto& row : server->store().query(sql)) {
        for (std::size_t i = 0; i < row.columns.size(); ++i) state += row.text(i) + ",";
        state += ";";
      }
      state += "|";
    };
    add("SELECT id_user, team, xp FROM users ORDER BY id_user");
    add("SELECT * FROM match_searches ORDER BY id_user");
    add("SELECT * FROM matches ORDER BY id_match");
    add("SELECT * FROM match_players ORDER BY id_user");
    return state;
  }

  void expectRefused(const Endpoint& endpoint, const std::string& body) {
    const Answer answer = server->post(endpoint.path, body);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "F") << answer.body.substr(0, 80);
  }

  // Nothing changed, and the server still answers Mira's good request.
  void expectUnchanged(const Endpoint& endpoint) {
    // The comparison has to come first, because the good request after it may change the tables.
    // For the same reason this is called once for each prepare.
    EXPECT_EQ(snapshot(), before);
    EXPECT_NE(post(endpoint.path, endpoint.body), "F");
  }

  Searcher mira;
  Searcher oren;
  Searcher tess;
  std::string before;
};

TEST_F(HostileMatchmakingRequests, UnusableBodiesAreRefused) {
  for (const Endpoint& endpoint : endpoints()) {
    SCOPED_TRACE(endpoint.path);
    prepare(endpoint);
    for (const std::string& body : unusableBodies()) expectRefused(endpoint, body);
    expectUnchanged(endpoint);
  }
}

TEST_F(HostileMatchmakingRequests, EveryMemberOfTheWrongKindOrMissingIsRefused) {
  for (const Endpoint& endpoint : endpoints()) {
    prepare(endpoint);
    // No member is left out, so a good body here may hold only members that the server checks.
    for (const auto& member : endpoint.body.items()) {
      for (const Json& value : hostileValues()) {
        // The value is cut short because some of them are 600 KB long.
        SCOPED_TRACE(endpoint.path + " " + member.key() + "=" + value.dump().substr(0, 30));
        Json body = endpoint.body;
        body[member.key()] = value;
        expectRefused(endpoint, wire::compact(body));
      }
      SCOPED_TRACE(endpoint.path + " without " + member.key());
      Json without = endpoint.body;
      // A missing member is a case of its own, apart from one sent as null.
      without.erase(member.key());
      expectRefused(endpoint, wire::compact(without));
    }
    SCOPED_TRACE(endpoint.path);
    expectUnchanged(endpoint);
  }
}

TEST_F(HostileMatchmakingRequests, AValidKeyNeverActsForAnotherPlayer) {
  for (const Endpoint& endpoint : endpoints()) {
    SCOPED_TRACE(endpoint.path);
    prepare(endpoint);
    // Update bodies name the acting player userIDUpdate and the others userID. Writing to the
    // wrong one would only add an extra member and leave the good id in place.
    const std::string idKey = endpoint.body.contains("userIDUpdate") ? "userIDUpdate" : "userID";
    Json body = endpoint.body;
    // Oren's id is tried as text and as a number with Mira's key, and then her own id with his
    // key.
    body[idKey] = std::to_string(oren.id);
    expectRefused(endpoint, wire::compact(body));
    body[idKey] = oren.id;
    expectRefused(endpoint, wire::compact(body));
    body[idKey] = std::to_string(mira.id);
    body["sk"] = oren.key;
    expectRefused(endpoint, wire::compact(body));
    expectUnchanged(endpoint);
  }
}

TEST_F(HostileMatchmakingRequests, TeamsAndOpponentsThatCannotPlayAreRefused) {
  // Character 12 exists but no one has it from the start; 99 does not exist.
  for (const char* team : {"1|2|12", "1|1|2", "1|2|99", "1|2|0", "0|0|0", "1|2", "a|b|c"}) {
    // Written straight to the table, so the team reaches the queue whatever the route for saving
    // teams would say. It must happen before prepare, whose snapshot includes the team.
    server->store().query("UPDATE users SET team = ?1 WHERE id_user = ?2", {std::string(team), mira.id});
    for (const std::string_view segment : kSegments) {
      SCOPED_TRACE(std::string(segment) + " " + team);
      const Endpoint enter{queuePath(segment, "enter"), enterBody(segment, mira, oren.id), Doing::Idle, ""};
      prepare(enter);
      expectRefused(enter, wire::compact(enter.body));
      EXPECT_EQ(snapshot(), before);
    }
  }
  // Restores a team that can play, so that the opponent is the only reason left for a refusal:
  // first Mira herself, then an id that no player has.
  server->store().query("UPDATE users SET team = '1|2|3' WHERE id_user = ?1", {mira.id});
  for (const long long opponent : {mira.id, 99999LL}) {
    SCOPED_TRACE(opponent);
    const Endpoint enter{queuePath("private", "enter"), enterBody("private", mira, opponent), Doing::Idle, ""};
    prepare(enter);
    expectRefused(enter, wire::compact(enter.body));
    EXPECT_EQ(snapshot(), before);
  }
  // The same request with Oren as the opponent is accepted, which shows that the two refusals
  // above came from the opponent and not from the setup.
  EXPECT_EQ(post(queuePath("private", "enter"), enterBody("private", mira, oren.id)), "SEARCHING");
}

}  // namespace
