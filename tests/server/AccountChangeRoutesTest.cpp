/*
 * Sends password changes and account resets to a GameServer as requests and checks the reply text,
 * then the effect through later requests or a query on its store. The two body helpers compute the
 * proofs a change or reset needs from the server's clock and the player's id and key, and the
 * tests send those bodies as built or with another session key. Each test starts its own
 * GameServer and registers its players first, since the bodies need their ids and keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameServer.h"
#include "wire/Digest.h"

namespace {

using wire::Json;

// The change body the client sends.
Json changeBody(const Player& player, const std::string& old, const std::string& fresh) {
  // Read once, because the proof, the date digest and the time sent as z must agree; separate
  // readings could fall on either side of a minute.
  const long long t = GameServer::now();
  const std::string date = wire::proofDateText("1.0.0", t);
  return Json{{"userIDChPs", std::to_string(player.id)},
              {"oldphash", wire::loginProof(wire::passwordDigest(old), date)},
              {"newphash", fresh},
              {"z", t},
              {"scc", wire::proofDateDigest(date)},
              {"sk", player.key}};
}

// The reset body the client sends, with the server's default word.
Json resetBody(const Player& player) {
  // Minute of the hour, 0 to 59, padded to two digits before hashing: at 10:07 the hashed text is
  // "rset07".
  const long long minute = (GameServer::now() / 60) % 60;
  return Json{{"userIDReset", player.id},
              {"th", wire::sha256Hex("rset" + std::string(minute < 10 ? "0" : "") + std::to_string(minute))},
              {"sk", player.key}};
}

TEST(AccountChangeRoutes, ChangeThePasswordForTheSessionsOwnPlayer) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira", "tide and stone");
  // Logged in with a proof of two minutes ago: the change's proof is now's, a proof of its own.
  const Player other =
      GameServer::player(server.post("login/", GameServer::login("Mira", "tide and stone", GameServer::now() - 120)));

  EXPECT_EQ(server.post("/set/change_pass/", changeBody(mira, "tide and stone", "stone and tide")).body, "success");
  // A live key of any player gets at least a public view of a user, so "F" here means the key no
  // longer belongs to a session.
  EXPECT_EQ(server.post("/get/user/", Json{{"infoID", mira.id}, {"sk", other.key}}).body, "F")
      << "the other session has ended";
  EXPECT_NE(server.post("/get/user/", Json{{"infoID", mira.id}, {"sk", mira.key}}).body, "F");
  EXPECT_EQ(GameServer::player(server.post("login/", GameServer::login("Mira", "stone and tide"))).id, mira.id);
}

TEST(AccountChangeRoutes, RefuseABodyWithoutTheSessionOfThePlayerItNames) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira", "tide and stone");
  const Player oren = server.registerPlayer("Oren", "tide and stone");
  // The body comes in by value, so each call alters its own copy. A null key removes the field
  // altogether, which is a different case from an empty one.
  const auto withKey = [](Json body, const Json& key) {
    if (key.is_null()) body.erase("sk");
    else body["sk"] = key;
    return body;
  };
  // In order: no key, an empty one, one of the right length that no session has, a number instead
  // of text, and a live key that belongs to another player.
  for (const Json& key : {Json(), Json(""), Json(std::string(64, 'a')), Json(12), Json(oren.key)}) {
    SCOPED_TRACE(key.dump());
    EXPECT_EQ(server.post("/set/change_pass/", withKey(changeBody(mira, "tide and stone", "x-x-x-x"), key)).body,
              "PLEASE LOG IN AGAIN");
    EXPECT_EQ(server.post("set/reset_account/", withKey(resetBody(mira), key)).body, "PLEASE LOG IN AGAIN");
  }
  EXPECT_EQ(GameServer::player(server.post("login/", GameServer::login("Mira", "tide and stone"))).id, mira.id)
      << "the password stayed";
}

TEST(AccountChangeRoutes, ResetTheSessionsOwnPlayer) {
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  // Both players get the same record, so that Oren's row can show the reset touched one account
  // only.
  server.store().query("UPDATE users SET win = 3, xp = 500 WHERE id_user IN (?1, ?2)", {mira.id, oren.id});
  EXPECT_EQ(server.post("set/reset_account/", resetBody(mira)).body, "YOUR ACCOUNT HAS BEEN RESET");
  const Json user = wire::parse(server.post("/get/user/", Json{{"infoID", mira.id}, {"sk", mira.key}}).body);
  ASSERT_TRUE(user.is_object());
  EXPECT_EQ(user["win"], 0);
  EXPECT_EQ(user["xp"], 0);
  EXPECT_EQ(server.store().query("SELECT win FROM users WHERE id_user = ?1", {oren.id}).front().integer(0), 3);
}

}  // namespace
