/*
 * Sends clan requests to a running GameServer and compares the reply bodies as text, since the
 * client depends on their exact form. The first test takes one clan through its whole life, each
 * step building on the rows left by the one before. The second collects the refusals and their
 * wording. The third shows that the clan named in a body can't steer a change towards somebody
 * else's clan. Where the route itself isn't the subject, setup goes through server.services()
 * instead of HTTP.
 */
#include <gtest/gtest.h>

#include <string>

#include "ClanTables.h"
#include "GameServer.h"

namespace {

using wire::Json;

// The bodies the client sends, in its key order: ids as numbers unless the client sends text.
Json by(const Player& player, Json members = Json::object()) {
  Json body{{"userID", player.id}};
  for (const auto& member : members.items()) body[member.key()] = member.value();
  body["sk"] = player.key;
  return body;
}

TEST(ClansApi, AClanFromFoundingToDisbanding) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");

  const Answer founded = server.post(
      "set/createclan/", Json{{"userID", std::to_string(mira.id)}, {"clanname", "Lantern Watch"}, {"abbreviation", "LW"},
                              {"sk", mira.key}});
  // A successful founding answers with id and name joined by a bar, such as "12|Lantern Watch".
  // The test must stop here if the bar is missing, because stoll below would throw on an error
  // message.
  ASSERT_NE(founded.body.find('|'), std::string::npos) << founded.body;
  EXPECT_EQ(founded.body.substr(founded.body.find('|') + 1), "Lantern Watch");
  const long long clan = std::stoll(founded.body.substr(0, founded.body.find('|')));
  EXPECT_EQ(server.post("set/createclan/", Json{{"userID", std::to_string(oren.id)}, {"clanname", "LANTERN WATCH"},
                                                {"abbreviation", "LX"}, {"sk", oren.key}})
                .body,
            "Clan Name is already taken");

  EXPECT_EQ(server.post("/set/clan/invite/", Json{{"userID", std::to_string(mira.id)}, {"clanID", std::to_string(clan)},
                                                  {"invitedID", std::to_string(oren.id)}, {"sk", mira.key}})
                .body,
            "T");
  EXPECT_EQ(server.post("get/clan/invites/", by(oren)).body,
            R"([{"id_clan":)" + std::to_string(clan) + R"(,"name":"Lantern Watch","xp":0}])");
  // Accepting answers with the clan's name, unlike most other changes here, which answer "T".
  EXPECT_EQ(server.post("set/clan/invite/accept/", by(oren, {{"clanID", clan}})).body, "Lantern Watch");
  EXPECT_EQ(server.post("get/clan/invites/", by(oren)).body, "[]");

  // The clan has its five base roles so far, so the new role becomes number 6, which the following
  // requests rely on.
  EXPECT_EQ(server.post("set/clan/new_role", by(mira, {{"clanID", clan}})).body, "T");
  // Each request changes one property of the role and must leave the others alone. The flag
  // travels as the text "1", the base role as a number.
  EXPECT_EQ(server.post("set/clan/update_role/", by(mira, {{"clanID", clan}, {"roleID", 6}, {"name", "Scout"}})).body,
            "T");
  EXPECT_EQ(server.post("set/clan/update_role/", by(mira, {{"clanID", clan}, {"roleID", 6}, {"invite", "1"}})).body,
            "T");
  EXPECT_EQ(server.post("set/clan/update_role/", by(mira, {{"clanID", clan}, {"roleID", 6}, {"baseRole", 2}})).body,
            "T");
  const Json roles = wire::parse(server.post("get/clan/roles/", Json{{"clanID", clan}}).body);
  // Must hold before the indexing below: five base roles, then the custom one. Entry 4 is
  // therefore base role 5, and entry 5 is the new role, which alone of the two carries
  // id_custom_role.
  ASSERT_EQ(roles.size(), 6u);
  EXPECT_EQ(wire::compact(roles[4]),
            R"({"id_role_base":5,"role_name":"Clan Leader","can_xp":1,"can_invite":1,"can_manage":1})");
  EXPECT_EQ(wire::compact(roles[5]),
            R"({"id_role_base":2,"role_name":"Scout","id_custom_role":6,"can_xp":0,"can_invite":1,"can_manage":0})");

  // The request names just role 6. Oren's base role follows from it, going from 1 to 2, as the
  // members list below shows.
  EXPECT_EQ(server.post("set/clan/change_role/", by(mira, {{"targetID", oren.id}, {"clanID", clan}, {"roleID", 6}})).body,
            "T");
  const std::string members = server.post("get/clan/members/", Json{{"clanID", clan}}).body;
  const Json listed = wire::parse(members);
  ASSERT_EQ(listed.size(), 2u) << members;
  EXPECT_EQ(listed[0]["name"], "Mira");
  EXPECT_EQ(listed[0]["id_role"], 5);
  EXPECT_TRUE(listed[0]["id_custom_role"].is_null());
  // The joining time isn't known beforehand, so it is copied from the reply into the expected
  // text. The other values, the key order and the numeric type of the time are still checked.
  EXPECT_EQ(wire::compact(listed[1]), R"({"id_user":)" + std::to_string(oren.id) + R"(,"name":"Oren","xp":0,"joined_time":)" +
                                          std::to_string(listed[1]["joined_time"].get<long long>()) +
                                          R"(,"contribution":0,"id_role":2,"id_custom_role":6})");

  const std::string bio = "Lamps lit\n\nSee [url=https://example.org]our hall[/url]";
  EXPECT_EQ(server.post("set/clan/update_bio", by(mira, {{"clanID", clan}, {"bio", bio}})).body, "T");
  // The bio must come back unchanged, with its line breaks and link intact.
  EXPECT_EQ(wire::parse(server.post("/get/clan/", Json{{"infoID", std::to_string(clan)}}).body)["bio"], bio);

  EXPECT_EQ(server.post("set/clan/leave/", by(mira, {{"clanID", clan}})).body, "F") << "a leader hands over or disbands";
  EXPECT_EQ(server.post("set/clan/leave/", by(oren, {{"clanID", clan}})).body, "T");
  EXPECT_EQ(server.post("set/clan/disband/", by(mira, {{"clanID", clan}})).body, "T");
  EXPECT_EQ(server.post("get/clan/roles/", Json{{"clanID", clan}}).body, "F");
  EXPECT_EQ(server.post("get/clan/members/", Json{{"clanID", clan}}).body, "F");
  // A clan that isn't found gives a JSON string containing {}, quotes included, where the two
  // lists above give a bare F.
  EXPECT_EQ(server.post("get/clan/", Json{{"clanname", "Lantern Watch"}}).body, "\"{}\"");
  expectClanInvariants(server.store());
}

TEST(ClansApi, RefusalsTheClientTellsApart) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  const long long clan = *server.services().clans.create(mira.id, "Lantern Watch", "LW");
  // Each call below has one thing wrong with it. Oren must stay without a clan throughout, or
  // later calls would be answered with the message about already being in one.
  const auto create = [&](const Player& player, const std::string& name, const std::string& abbreviation) {
    return server
        .post("set/createclan/", Json{{"userID", std::to_string(player.id)}, {"clanname", name},
                                      {"abbreviation", abbreviation}, {"sk", player.key}})
        .body;
  };
  EXPECT_EQ(create(mira, "Second", "SC"), "You are already in a clan");
  EXPECT_EQ(create(oren, "", "SC"), "Clan Name shouldn't be Empty");
  EXPECT_EQ(create(oren, std::string(31, 'n'), "SC"), "Clan Name Size must be between 1 and 30");
  EXPECT_EQ(create(oren, "Ember", ""), "Abbreviation shouldn't be Empty");
  EXPECT_EQ(create(oren, "Ember", "ABCDEF"), "Abbreviation Size must be between 1 and 5");
  // The wording isn't fixed for these two, just that no bar appears, since a bar marks a
  // successful founding.
  EXPECT_EQ(create(oren, "Em|ber", "EB").find('|'), std::string::npos);
  EXPECT_EQ(create(oren, "Ember", "E<b>").find('|'), std::string::npos);

  EXPECT_EQ(server.post("set/clan/invite/accept/", by(oren, {{"clanID", clan}})).body, "")
      << "no invitation: no clan name";
  EXPECT_EQ(server.post("set/clan/invite/reject/", by(oren, {{"clanID", clan}})).body, "F");
}

TEST(ClansApi, AChangeActsOnTheActorsOwnClanWhateverClanTheBodyNames) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player tess = server.registerPlayer("Tess");
  const Player ivo = server.registerPlayer("Ivo");
  const long long lantern = *server.services().clans.create(mira.id, "Lantern Watch", "LW");
  const long long ember = *server.services().clans.create(tess.id, "Ember Court", "EC");
  ASSERT_TRUE(server.services().clans.addMember(ember, ivo.id, 1));
  // Dumps Ember's rows alone, because Lantern's are meant to change during the test.
  const auto emberRows = [&] {
    std::string rows;
    for (const char* query : {"SELECT * FROM clans WHERE id_clan = ?1", "SELECT * FROM clan_roles WHERE id_clan = ?1",
                              "SELECT * FROM clan_members WHERE id_clan = ?1"}) {
      for (const auto& row : server.store().query(query, {ember})) {
        for (std::size_t i = 0; i < row.columns.size(); ++i) rows += row.text(i) + ",";
      }
    }
    return rows;
  };
  const std::string before = emberRows();

  EXPECT_EQ(server.post("set/clan/update_bio", by(mira, {{"clanID", ember}, {"bio", "Ours"}})).body, "T");
  EXPECT_EQ(server.post("set/clan/new_role", by(mira, {{"clanID", ember}})).body, "T");
  // Role 6 exists in Lantern alone, made by the request before, so the T already shows which clan
  // was used.
  EXPECT_EQ(server.post("set/clan/update_role/", by(mira, {{"clanID", ember}, {"roleID", 6}, {"name", "Ours"}})).body,
            "T");
  // Mira leads her own clan and Ivo is on trial, so rank can't be the reason for the refusal: he
  // simply isn't a member of Lantern.
  EXPECT_EQ(server.post("set/clan/remove/", by(mira, {{"removeID", ivo.id}, {"clanID", ember}})).body, "F");
  EXPECT_EQ(
      server.post("set/clan/change_role/", by(mira, {{"targetID", ivo.id}, {"clanID", ember}, {"roleID", 2}})).body,
      "F");
  EXPECT_EQ(server.post("set/clan/delete_role/", by(mira, {{"clanID", ember}, {"roleID", 6}})).body, "T");
  // Has to come last among the changes, as Mira has no clan to act on afterwards.
  EXPECT_EQ(server.post("set/clan/disband/", by(mira, {{"clanID", ember}})).body, "T");

  EXPECT_EQ(emberRows(), before);
  EXPECT_FALSE(server.services().clans.clan(lantern)) << "the disband took Mira's own clan";
  expectClanInvariants(server.store());
}

}  // namespace
