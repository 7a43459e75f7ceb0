/*
 * Sends malformed, mistyped and borrowed-key requests to the account routes of a running server
 * and checks that each is refused without touching stored data. The fixture sets up two players, a
 * clan and a team, then records a snapshot. The body tests walk the table from endpoints(), derive
 * bad bodies from its good ones and judge each reply with expectRefused, while the last test tries
 * picture paths instead. All of them end in expectUnchanged, which compares the database with that
 * one snapshot, so it covers the whole test and not a single request.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameServer.h"
#include "HostileValues.h"

namespace {

using wire::Json;

// The body has to be one the server would accept, since the bad bodies are made from it; if it
// were bad already, a refusal would prove nothing about the change made to it.
struct Endpoint {
  std::string path;
  Json body;                        // a good request of Mira's
  std::set<std::string> refusals;  // what it may answer to a bad one; empty: any text without "|"
  std::string freeText = "";        // a member that any short text is good for
};

class HostileAccountRequests : public ::testing::Test {
 protected:
  HostileAccountRequests() {
    mira = server.registerPlayer("Mira");
    oren = server.registerPlayer("Oren");
    clan = *server.services().clans.create(mira.id, "Lantern Watch", "LW");
    // This team is the one expectUnchanged looks for. The set/team/ entry asks for 2|1|0 instead,
    // so a request wrongly accepted would show.
    EXPECT_EQ(server.post("set/team/", Json{{"userID", mira.id}, {"team", "1|2|0"}, {"sk", mira.key}}).body, "T");
    // Must stay last in the setup, or the setup's own writes would count as changes.
    before = snapshot();
  }

  std::vector<Endpoint> endpoints() const {
    const std::set<std::string> f{"F"};
    // A look-up by name may also answer with an empty object in quotes, not only F.
    const std::set<std::string> lookUp{"F", "\"{}\""};
    return {
        {"rgzst/", GameServer::registration("Newcomer", "secret-word"), {}, "phash"},
        {"login/", GameServer::login("Mira", "secret-word"), {}},
        {"/get/user/", Json{{"infoID", std::to_string(mira.id)}, {"sk", mira.key}}, f},
        {"get/user/", Json{{"username", "Mira"}, {"sk", mira.key}}, lookUp},
        {"/get/user/charsnmissions", Json{{"userID", mira.id}, {"sk", mira.key}}, f},
        {"set/team/", Json{{"userID", std::to_string(mira.id)}, {"team", "2|1|0"}, {"sk", mira.key}}, f},
        {"get/clan/user_permissions",
         Json{{"userID", std::to_string(mira.id)}, {"clanID", std::to_string(clan)}, {"sk", mira.key}}, f},
        {"/get/clan/", Json{{"infoID", std::to_string(clan)}}, f},
        {"get/clan/", Json{{"clanname", "Lantern Watch"}}, lookUp},
    };
  }

  // Everything a refused request must leave as it was.
  std::string snapshot() {
    // Users are compared value by value and the other tables by their row counts. Ordering the
    // users by id keeps the text the same between two calls.
    std::string state;
    for (const auto& row : server.store().query(
             "SELECT id_user, name, team, has_image, password_digest FROM users ORDER BY id_user")) {
      for (std::size_t i = 0; i < row.columns.size(); ++i) state += row.text(i) + ",";
    }
    for (const char* table : {"user_characters", "clans", "clan_members", "clan_roles", "clan_invites"}) {
      state += std::string(table) + ":" +
               server.store().query("SELECT count(*) FROM " + std::string(table)).front().text(0) + ";";
    }
    return state;
  }

  void expectRefused(const Endpoint& endpoint, const std::string& body) {
    const Answer answer = server.post(endpoint.path, body);
    // A refusal still has status 200, so only the body tells it from success.
    EXPECT_EQ(answer.status, 200);
    // Registration and log-in have no fixed refusal text. Success there reads "id|sk", so a reply
    // without a bar means no key was given out.
    if (endpoint.refusals.empty()) {
      EXPECT_EQ(answer.body.find('|'), std::string::npos) << answer.body;
    } else {
      EXPECT_TRUE(endpoint.refusals.count(answer.body)) << answer.body.substr(0, 80);
    }
  }

  void expectUnchanged() {
    EXPECT_EQ(snapshot(), before);
    // Asks over HTTP as well, to show that the server survived the requests and still accepts
    // Mira's key.
    const Json own = wire::parse(server.post("/get/user/", Json{{"infoID", mira.id}, {"sk", mira.key}}).body);
    EXPECT_EQ(own.value("team", ""), "1|2|0") << "the server still serves Mira";
  }

  GameServer server;
  Player mira;
  Player oren;
  long long clan = 0;
  std::string before;
};

TEST_F(HostileAccountRequests, UnusableBodiesAreRefused) {
  for (const Endpoint& endpoint : endpoints()) {
    for (const std::string& body : unusableBodies()) {
      SCOPED_TRACE(endpoint.path + " " + body.substr(0, 30));
      expectRefused(endpoint, body);
    }
  }
  expectUnchanged();
}

TEST_F(HostileAccountRequests, EveryMemberOfTheWrongKindIsRefused) {
  for (const Endpoint& endpoint : endpoints()) {
    for (const HostileBody& body : hostileBodies(endpoint.body, endpoint.freeText)) {
      SCOPED_TRACE(endpoint.path + " " + body.trace);
      expectRefused(endpoint, body.text);
    }
  }
  expectUnchanged();
}

TEST_F(HostileAccountRequests, AValidKeyNeverActsForAnotherUser) {
  for (const Endpoint& endpoint : endpoints()) {
    // Entries without userID name no acting user to swap: registration, log-in and the look-ups by
    // infoID or name.
    if (!endpoint.body.contains("userID")) continue;
    SCOPED_TRACE(endpoint.path);
    Json body = endpoint.body;
    // Both mismatches are tried: Oren's id with Mira's key, then Mira's id with Oren's key. The id
    // goes once as text and once as a number, so both forms have to be checked against the key.
    body["userID"] = std::to_string(oren.id);
    body["sk"] = mira.key;
    expectRefused(endpoint, wire::compact(body));
    body["userID"] = mira.id;
    body["sk"] = oren.key;
    expectRefused(endpoint, wire::compact(body));
  }
  expectUnchanged();
}

TEST_F(HostileAccountRequests, PicturePathsNameOnlyIds) {
  // The list mixes climbing out of the folder, other spellings of an id (01, -1), wrong or missing
  // endings and ids without a picture. The id of twenty nines is too large for 64 bits. All get
  // the same 404 and text, so a reply does not tell a malformed path from an absent picture.
  for (const char* path : {
           "/get/user/pics/../../secret.key", "/get/user/pics/%2e%2e%2fsecret.key", "/get/user/pics/1.png/",
           "/get/user/pics/01.png", "/get/user/pics/-1.png", "/get/user/pics/1.PNG", "/get/user/pics/1.png%00",
           "/get/user/pics/1", "/get/user/pics/.png", "/get/user/pics/99.png", "/get/user/pics/1.jpg",
           "/get/user/pics/99999999999999999999.png", "/get/clan/pics/../user/pics/1.png",
           "/get/clan/pics/2.png", "/get/user/pics/", "/get/user/pics/1.ogv",
       }) {
    const Answer answer = server.get(path);
    EXPECT_EQ(answer.status, 404) << path;
    EXPECT_EQ(answer.body, "not found") << path;
  }
  expectUnchanged();
}

}  // namespace
