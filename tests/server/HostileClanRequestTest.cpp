/*
 * Sends bad requests to the clan routes of a running server and checks that each is refused and
 * that the clan tables stay as they were. The fixture builds two clans with a trial member, a
 * custom role and an open invitation, so that a good body exists for each route in endpoints().
 * The tests then spoil those bodies, swap their keys or send forbidden texts, and finish with
 * expectUnchanged. That compares with the snapshot taken once in the constructor, so a request
 * that slips through also shows at the end of the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ClanTables.h"
#include "GameServer.h"
#include "HostileValues.h"

namespace {

using wire::Json;

// Beyond the common values: markup a clan text may not take.
std::vector<Json> clanHostileValues() {
  // Works on its own copy of the common list, so the two markup texts are tried only where this
  // list is passed on.
  std::vector<Json> values = hostileValues();
  values.emplace_back("[url=javascript:alert(1)]x[/url]");
  values.emplace_back("<img src=x onerror=alert(1)>");
  return values;
}

// Two members steer how bad bodies are made: freeText names one that plain short text cannot
// spoil, and ignored names one that must not be varied at all. Setting either wrongly makes a test
// expect a refusal for a request that is still good.
struct Endpoint {
  std::string path;
  Json body;                        // a good request
  std::set<std::string> refusals;   // what it may answer to a bad one; empty: any text without "|"
  std::string freeText = "";        // a member that any short text is good for
  std::string ignored = "";         // a member the server does not read
};

// Mira leads Lantern Watch, where Oren is on trial and role 6 is a custom role; Lantern has
// invited Pell; Tess leads Ember Court; Quinn is in no clan.
class HostileClanRequests : public ::testing::Test {
 protected:
  // The steps depend on each other: players need ids before they can lead, join or be invited, and
  // the invitation must exist before its id is read. The snapshot comes last, so that none of this
  // counts as a change.
  HostileClanRequests() {
    mira = server.registerPlayer("Mira");
    oren = server.registerPlayer("Oren");
    pell = server.registerPlayer("Pell");
    tess = server.registerPlayer("Tess");
    quinn = server.registerPlayer("Quinn");
    auto& clans = server.services().clans;
    lantern = *clans.create(mira.id, "Lantern Watch", "LW");
    ember = *clans.create(tess.id, "Ember Court", "EC");
    EXPECT_TRUE(clans.addMember(lantern, oren.id, 1));
    // The first role made here gets id 6, the number the bodies below use. Making another role
    // before it would shift that.
    EXPECT_TRUE(clans.newRole(mira.id));
    EXPECT_TRUE(clans.invite(lantern, pell.id, mira.id));
    // Only one invitation has been made at this point, so the first row is Pell's.
    invitation = server.store().query("SELECT id_clan_invite FROM clan_invites").front().integer(0);
    before = snapshot();
  }

  // Builds a request as its player would send it. With {{"clanID", 3}} the result holds userID,
  // clanID and sk. The key is set last, so a member named sk could not replace it, while one named
  // userID would replace the player's id.
  static Json by(const Player& player, Json members) {
    Json body{{"userID", player.id}};
    for (const auto& member : members.items()) body[member.key()] = member.value();
    body["sk"] = player.key;
    return body;
  }

  std::vector<Endpoint> endpoints() const {
    const std::set<std::string> f{"F"};
    // Each body comes from a player entitled to send it: Oren leaves, Mira leads, Pell was invited
    // and Quinn has no clan. update_role appears three times because a name, a permission and a
    // base role go in separate requests; name with baseRole, or two permissions at once, are
    // expected to be refused. Accepting an invitation is refused with an empty reply, not with F.
    return {
        {"get/clan/roles/", Json{{"clanID", lantern}}, f},
        {"get/clan/members/", Json{{"clanID", lantern}}, f},
        {"get/clan/invites/", by(pell, Json::object()), f},
        {"set/clan/leave/", by(oren, {{"clanID", lantern}}), f, "", "clanID"},
        {"set/clan/disband/", by(mira, {{"clanID", lantern}}), f, "", "clanID"},
        {"set/clan/leave_leader/", by(mira, {{"clanID", lantern}, {"newLeaderID", oren.id}}), f, "", "clanID"},
        {"set/clan/new_role", by(mira, {{"clanID", lantern}}), f, "", "clanID"},
        {"set/clan/update_bio", by(mira, {{"clanID", lantern}, {"bio", "Lamps lit"}}), f, "bio", "clanID"},
        {"set/clan/remove/", by(mira, {{"removeID", oren.id}, {"clanID", lantern}}), f, "", "clanID"},
        {"set/clan/change_role/", by(mira, {{"targetID", oren.id}, {"clanID", lantern}, {"roleID", 6}}), f, "",
         "clanID"},
        {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"name", "Scout"}}), f, "name",
         "clanID"},
        {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"xp", "1"}}), f, "", "clanID"},
        {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"baseRole", 2}}), f, "", "clanID"},
        {"set/clan/delete_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}}), f, "", "clanID"},
        {"set/clan/invite/accept/", by(pell, {{"clanID", lantern}}), {""}},
        {"set/clan/invite/reject/", by(pell, {{"clanID", lantern}}), f},
        {"set/clan/invite/cancel/",
         by(mira, {{"invitedID", pell.id}, {"clanID", lantern}, {"id_clan_invite", invitation}}), f, "", "clanID"},
        {"/set/clan/invite/",
         Json{{"userID", std::to_string(mira.id)}, {"clanID", std::to_string(lantern)},
              {"invitedID", std::to_string(quinn.id)}, {"sk", mira.key}},
         f, "", "clanID"},
        {"set/createclan/",
         Json{{"userID", std::to_string(quinn.id)}, {"clanname", "Ashen Vale"}, {"abbreviation", "AV"},
              {"sk", quinn.key}},
         {}, "clanname"},
    };
  }

  // User names are added to the clan tables so that a request which altered an account would show
  // as well.
  std::string snapshot() {
    std::string state = clanTables(server.store());
    for (const auto& row : server.store().query("SELECT id_user, name FROM users ORDER BY id_user")) {
      state += row.text(0) + "," + row.text(1) + ";";
    }
    return state;
  }

  void expectRefused(const Endpoint& endpoint, const std::string& body) {
    const Answer answer = server.post(endpoint.path, body);
    EXPECT_EQ(answer.status, 200);
    // Only set/createclan/ has no fixed refusal text. There a bar in the reply is what counts as
    // acceptance.
    if (endpoint.refusals.empty()) {
      EXPECT_EQ(answer.body.find('|'), std::string::npos) << answer.body;
    } else {
      EXPECT_TRUE(endpoint.refusals.count(answer.body)) << answer.body.substr(0, 80);
    }
  }

  void expectUnchanged() {
    EXPECT_EQ(snapshot(), before);
    // Matching the old snapshot is not the whole check: the rules that clan data must keep are
    // tested on the stored tables too.
    expectClanInvariants(server.store());
  }

  GameServer server;
  Player mira, oren, pell, tess, quinn;
  long long lantern = 0;
  long long ember = 0;
  long long invitation = 0;
  std::string before;
};

TEST_F(HostileClanRequests, UnusableBodiesAreRefused) {
  for (const Endpoint& endpoint : endpoints()) {
    for (const std::string& body : unusableBodies()) {
      SCOPED_TRACE(endpoint.path + " " + body.substr(0, 30));
      expectRefused(endpoint, body);
    }
  }
  expectUnchanged();
}

TEST_F(HostileClanRequests, EveryMemberOfTheWrongKindOrMissingIsRefused) {
  for (const Endpoint& endpoint : endpoints()) {
    Json read = endpoint.body;
    // Changing a member the server does not read would leave a good request, which would be
    // accepted and fail the test. Where ignored is empty nothing is erased, so clanID is still
    // varied for the routes that do read it.
    read.erase(endpoint.ignored);
    for (const HostileBody& body : hostileBodies(read, endpoint.freeText, clanHostileValues())) {
      SCOPED_TRACE(endpoint.path + " " + body.trace);
      expectRefused(endpoint, body.text);
    }
  }
  expectUnchanged();
}

TEST_F(HostileClanRequests, AValidKeyNeverActsForAnotherUser) {
  for (const Endpoint& endpoint : endpoints()) {
    // The lists of roles and members carry no user and no key, so there is nothing to swap.
    if (!endpoint.body.contains("userID")) continue;
    SCOPED_TRACE(endpoint.path);
    const std::string key = endpoint.body["sk"];
    Json body = endpoint.body;
    // The other key is a real one. Mira's requests get the key of Tess, who leads another clan,
    // and the rest get Mira's. Oren's leave request, for example, comes with his own leader's key
    // and must still fail.
    body["sk"] = key == mira.key ? tess.key : mira.key;
    expectRefused(endpoint, wire::compact(body));
  }
  expectUnchanged();
}

TEST_F(HostileClanRequests, TextsWithMarkupOrBarsAreNeverStored) {
  // Besides markup and bars, the list covers a permission sent as 1 or true where the text "1" is
  // the good form, two changes in one request, role 6 based on itself, a change to role 3, a bio
  // of 1001 letters, and control characters in a bio and a clan name.
  const std::vector<std::pair<std::string, Json>> requests{
      {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"name", "A|B"}})},
      {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"name", "<b>Scout</b>"}})},
      {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"name", "[color=red]S"}})},
      {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"xp", "1"}, {"invite", "1"}})},
      {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"name", "S"}, {"baseRole", 2}})},
      {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"xp", 1}})},
      {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"xp", true}})},
      {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 6}, {"baseRole", 6}})},
      {"set/clan/update_role/", by(mira, {{"clanID", lantern}, {"roleID", 3}, {"name", "Chief"}})},
      {"set/clan/update_bio", by(mira, {{"clanID", lantern}, {"bio", "<script>x</script>"}})},
      {"set/clan/update_bio", by(mira, {{"clanID", lantern}, {"bio", "[img]https://a.org/x.png[/img]"}})},
      {"set/clan/update_bio", by(mira, {{"clanID", lantern}, {"bio", "[url=file:///etc/passwd]x[/url]"}})},
      {"set/clan/update_bio", by(mira, {{"clanID", lantern}, {"bio", std::string(1001, 'b')}})},
      {"set/clan/update_bio", by(mira, {{"clanID", lantern}, {"bio", std::string(334, 'b') + "\x01"}})},
      {"set/createclan/", Json{{"userID", std::to_string(quinn.id)}, {"clanname", "Ash[b]"}, {"abbreviation", "AV"},
                               {"sk", quinn.key}}},
      {"set/createclan/", Json{{"userID", std::to_string(quinn.id)}, {"clanname", "Ashen Vale"},
                               {"abbreviation", "<i>"}, {"sk", quinn.key}}},
      {"set/createclan/", Json{{"userID", std::to_string(quinn.id)}, {"clanname", "Ash\nVale"},
                               {"abbreviation", "AV"}, {"sk", quinn.key}}},
  };
  for (const auto& [path, body] : requests) {
    SCOPED_TRACE(path + " " + wire::compact(body).substr(0, 120));
    // Each request is sent twice, once per check. A reply with a bar or the reply T would mean it
    // was accepted, and the routes listed here differ in which of the two they give.
    EXPECT_EQ(server.post(path, body).body.find('|'), std::string::npos);
    EXPECT_NE(server.post(path, body).body, "T");
  }
  expectUnchanged();
}

}  // namespace
