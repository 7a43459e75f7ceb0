/*
 * Sends registration, log-in, user, team and clan requests to a GameServer, fetches pictures from
 * it, and checks the replies. Each test registers its players first and puts the ids and session
 * keys it gets into the bodies that follow. Refusals come back as fixed texts, often just "F",
 * while records come back as JSON, which parsed() reads for comparison. Clans and pictures are
 * created directly through server.services(), and the requests then read what was put there.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameServer.h"
#include "server/core/pictures/Pictures.h"

namespace {

using wire::Json;

Json parsed(const Answer& answer) { return wire::parse(answer.body); }

TEST(AccountsApi, RegistersAndLogsInWithTheClientsBodies) {
  GameServer server;
  const Player made = server.registerPlayer("Mira", "tide and stone");
  EXPECT_GT(made.id, 0);
  // The made-up keys in the refusal tests have this length too, so they are not refused for their
  // size.
  EXPECT_EQ(made.key.size(), 64u);

  // The name differs only in case and the password is another one, so the name alone decides.
  const Answer taken = server.post("rgzst/", GameServer::registration("MIRA", "another one"));
  EXPECT_EQ(taken.body, "USERNAME TAKEN");

  // Kept in a variable so that the very same proof can be sent a second time below.
  const Json body = GameServer::login("Mira", "tide and stone");
  const Player logged = GameServer::player(server.post("login/", body));
  EXPECT_EQ(logged.id, made.id);
  // A log-in opens a session of its own and does not hand back the key from registering.
  EXPECT_NE(logged.key, made.key);
  EXPECT_EQ(server.post("login/", body).body, "INVALID CREDENTIALS") << "a proof is taken once";
  EXPECT_EQ(server.post("login/", GameServer::login("Mira", "wrong")).body, "INVALID CREDENTIALS");
  EXPECT_EQ(server.post("login/", GameServer::login("Mira", "tide and stone", GameServer::now() - 3600)).body,
            "CLOCK OUT OF SYNC");
}

TEST(AccountsApi, ServesUsersToTheirOwnerAndToOthers) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");

  const Json own = parsed(server.post("/get/user/", Json{{"infoID", std::to_string(mira.id)}, {"sk", mira.key}}));
  ASSERT_TRUE(own.is_object());
  EXPECT_EQ(own["name"], "Mira");
  EXPECT_TRUE(own.contains("unlocked"));
  // The id is a number here and was text above, and the path has a doubled slash; neither may
  // change the record.
  EXPECT_EQ(parsed(server.post("//get/user/", Json{{"infoID", mira.id}, {"sk", mira.key}})), own);

  const Json seen = parsed(server.post("/get/user/", Json{{"infoID", mira.id}, {"sk", oren.key}}));
  ASSERT_TRUE(seen.is_object());
  EXPECT_EQ(seen["id_user"], mira.id);
  // "unlocked" is in the record its owner gets and must be left out for anyone else.
  EXPECT_FALSE(seen.contains("unlocked"));

  // Finding by name ignores case and gives another player the same public view as finding by id.
  EXPECT_EQ(parsed(server.post("get/user/", Json{{"username", "mira"}, {"sk", oren.key}})), seen);
  // An unknown name and an unknown id are answered differently: the first gets a JSON string whose
  // text is {}, quotes included, the second a bare F.
  EXPECT_EQ(server.post("get/user/", Json{{"username", "Nobody"}, {"sk", oren.key}}).body, "\"{}\"");
  EXPECT_EQ(server.post("/get/user/", Json{{"infoID", "999"}, {"sk", oren.key}}).body, "F");
}

TEST(AccountsApi, RefusesEveryAccountRequestWithoutItsOwnKey) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  const std::string id = std::to_string(mira.id);
  // In order: no key, an empty one, an unknown one of the right length, Mira's real key with one
  // character too many, and a number. The fourth would get through if only the beginning of a key
  // were compared.
  const Json bodies[] = {
      Json{{"infoID", id}},
      Json{{"infoID", id}, {"sk", ""}},
      Json{{"infoID", id}, {"sk", std::string(64, 'a')}},
      Json{{"infoID", id}, {"sk", mira.key + "0"}},
      Json{{"infoID", id}, {"sk", 12}},
  };
  for (const Json& body : bodies) {
    SCOPED_TRACE(body.dump());
    EXPECT_EQ(server.post("/get/user/", body).body, "F");
    // Each route names the player in its own field, so copies of the body swap infoID for username
    // or userID and keep the bad key as it is.
    Json byName = body;
    byName.erase("infoID");
    byName["username"] = "Mira";
    EXPECT_EQ(server.post("get/user/", byName).body, "F");
    Json mine = body;
    mine.erase("infoID");
    mine["userID"] = mira.id;
    EXPECT_EQ(server.post("/get/user/charsnmissions", mine).body, "F");
    mine["team"] = "1|2|0";
    EXPECT_EQ(server.post("set/team/", mine).body, "F");
  }
  // Oren's valid key never acts for Mira.
  EXPECT_EQ(server.post("/get/user/charsnmissions", Json{{"userID", mira.id}, {"sk", oren.key}}).body, "F");
  EXPECT_EQ(server.post("set/team/", Json{{"userID", id}, {"team", "1|2|0"}, {"sk", oren.key}}).body, "F");
  const Json own = parsed(server.post("/get/user/", Json{{"infoID", id}, {"sk", mira.key}}));
  // The team is still the starting one, so none of the refused requests above wrote before it was
  // refused.
  EXPECT_EQ(own["team"], "0|0|0");
}

TEST(AccountsApi, SavesTheTeamAndTellsUnlockedCharacters) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const std::string id = std::to_string(mira.id);
  EXPECT_EQ(server.post("set/team/", Json{{"userID", id}, {"team", "2|0|1"}, {"sk", mira.key}}).body, "T");
  // Differs from the saved team only in having 3 where the 0 was. The next two are a team of two
  // places and a number instead of text.
  EXPECT_EQ(server.post("set/team/", Json{{"userID", id}, {"team", "2|3|1"}, {"sk", mira.key}}).body, "F");
  EXPECT_EQ(server.post("set/team/", Json{{"userID", id}, {"team", "2|1"}, {"sk", mira.key}}).body, "F");
  EXPECT_EQ(server.post("set/team/", Json{{"userID", id}, {"team", 201}, {"sk", mira.key}}).body, "F");
  const Json own = parsed(server.post("/get/user/", Json{{"infoID", id}, {"sk", mira.key}}));
  // The team saved first is still there, so the three refused ones left no trace.
  EXPECT_EQ(own["team"], "2|0|1");

  const Json progress = parsed(server.post("/get/user/charsnmissions", Json{{"userID", mira.id}, {"sk", mira.key}}));
  ASSERT_TRUE(progress.is_object());
  // The progress reply repeats two lists of the owner's record under short names, and the two
  // routes must agree. The third list is empty for a player who has just registered.
  EXPECT_EQ(progress["c"], own["unlocked"]);
  EXPECT_EQ(progress["m"], own["missions"]);
  EXPECT_EQ(progress["g"], Json::array());
}

TEST(AccountsApi, ServesClansAndTheirMembersPermissions) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  // Creating the clan also makes Mira its member, which the user record and the permissions
  // request below depend on.
  const long long clan = *server.services().clans.create(mira.id, "Lantern Watch", "LW");

  const Json record = parsed(server.post("/get/clan/", Json{{"infoID", std::to_string(clan)}}));
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record["name"], "Lantern Watch");
  EXPECT_EQ(parsed(server.post("get/clan/", Json{{"clanname", "lantern watch"}})), record);
  EXPECT_EQ(server.post("get/clan/", Json{{"clanname", "Nobody's"}}).body, "\"{}\"");
  EXPECT_EQ(server.post("/get/clan/", Json{{"infoID", "77"}}).body, "F");
  EXPECT_EQ(parsed(server.post("/get/user/", Json{{"infoID", mira.id}, {"sk", oren.key}}))["clan"], clan);

  const Json asked{{"userID", std::to_string(mira.id)}, {"clanID", std::to_string(clan)}, {"sk", mira.key}};
  const Json permissions = parsed(server.post("get/clan/user_permissions", asked));
  ASSERT_TRUE(permissions.is_object());
  // The role of the player who created the clan.
  EXPECT_EQ(permissions["role_base"], 5);
  EXPECT_EQ(permissions["invites"], Json::array());

  Json othersKey = asked;
  // Two separate refusals follow: first Mira's id with Oren's key, then Oren's own id and key for
  // a clan he is not in.
  othersKey["sk"] = oren.key;
  EXPECT_EQ(server.post("get/clan/user_permissions", othersKey).body, "F");
  const Json notMember{{"userID", oren.id}, {"clanID", clan}, {"sk", oren.key}};
  EXPECT_EQ(server.post("get/clan/user_permissions", notMember).body, "F");
}

TEST(AccountsApi, ServesPicturesByKind) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const long long clan = *server.services().clans.create(mira.id, "Lantern Watch", "LW");
  // Left without an extension, because the same path serves the still picture as .png and the
  // moving one as .ogv.
  const std::string user = "/get/user/pics/" + std::to_string(mira.id);
  const std::string clanPath = "/get/clan/pics/" + std::to_string(clan);

  const Answer fallback = server.get(user + ".png");
  EXPECT_EQ(fallback.status, 200);
  EXPECT_EQ(fallback.contentType, "image/png");
  // A player without a picture gets the default image's bytes with status 200, not a redirect or
  // an error. There is no such default for .ogv, which gives 404.
  EXPECT_EQ(fallback.body, server.catalog().downloads.at("/get/user/default_userpic.png").bytes);
  EXPECT_EQ(server.get(clanPath + ".png").body, server.catalog().downloads.at("/get/clan/default_clanpic.png").bytes);
  EXPECT_EQ(server.get(user + ".ogv").status, 404);

  // Plain words stand in for image data and must come back unchanged. The content type of the .ogv
  // reply thus follows from the path, as the bytes are no video.
  server.services().pictures.keep(server::pictures::Owner::User, mira.id, "still", std::string("moving"));
  EXPECT_EQ(server.get(user + ".png").body, "still");
  EXPECT_EQ(server.get(user + ".ogv").body, "moving");
  EXPECT_EQ(server.get(user + ".ogv").contentType, "video/ogg");
  EXPECT_EQ(server.get("//get/user/pics/" + std::to_string(mira.id) + ".png").body, "still");
}

}  // namespace
