#include <gtest/gtest.h>

#include <string>

#include "AccountWorld.h"
#include "wire/Digest.h"

namespace {

TEST(Sessions, KeysAreRandomAndKeptOnlyAsTheirDigest) {
  AccountWorld world;
  const long long id = world.admit("Mira").userId;
  world.store.query("DELETE FROM sessions");
  const std::string first = world.sessions.open(id);
  const std::string second = world.sessions.open(id);
  EXPECT_EQ(first.size(), 64u);
  EXPECT_NE(first, second);
  const auto rows = world.store.query("SELECT key_hash FROM sessions ORDER BY key_hash");
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    EXPECT_NE(row.text(0), first);
    EXPECT_NE(row.text(0), second);
  }
  EXPECT_EQ(world.store.query("SELECT count(*) FROM sessions WHERE key_hash = ?1", {wire::sha256Hex(first)})
                .front()
                .integer(0),
            1);
}

TEST(Sessions, EachKeyBelongsToItsOwnUser) {
  AccountWorld world;
  const auto mira = world.admit("Mira");
  const auto oren = world.admit("Oren");
  EXPECT_EQ(world.sessions.userOf(mira.sessionKey), mira.userId);
  EXPECT_EQ(world.sessions.userOf(oren.sessionKey), oren.userId);
  EXPECT_NE(mira.userId, oren.userId);
}

TEST(Sessions, RefusesWrongAndMissingKeys) {
  AccountWorld world;
  const std::string key = world.admit("Mira").sessionKey;
  std::string changed = key;
  changed[0] = changed[0] == 'a' ? 'b' : 'a';
  for (const std::string& wrong : {std::string(), changed, key.substr(1), key + "0", std::string(64, 'g'),
                                   wire::sha256Hex(key), std::string("' OR 1=1 --")}) {
    EXPECT_FALSE(world.sessions.userOf(wrong)) << wrong;
  }
}

TEST(Sessions, ExpireWhenUnusedForTheLifetime) {
  AccountWorld world;
  const auto mira = world.admit("Mira");
  world.now += kLifetime - 1;
  EXPECT_EQ(world.sessions.userOf(mira.sessionKey), mira.userId);
  // Using the key moved its end.
  world.now += kLifetime - 1;
  EXPECT_EQ(world.sessions.userOf(mira.sessionKey), mira.userId);
  world.now += kLifetime;
  EXPECT_FALSE(world.sessions.userOf(mira.sessionKey));
  world.now -= kLifetime;
  EXPECT_FALSE(world.sessions.userOf(mira.sessionKey)) << "an expired key is gone for good";
}

}  // namespace
