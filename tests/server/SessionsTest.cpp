#include <gtest/gtest.h>

#include <optional>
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

namespace {

// The stored end of the key's session.
long long storedEnd(AccountWorld& world, const std::string& key) {
  return world.store.query("SELECT expires_at FROM sessions WHERE key_hash = ?1", {wire::sha256Hex(key)})
      .front()
      .integer(0);
}

// Both ways of checking a key, as the session routes use them.
std::optional<long long> checked(AccountWorld& world, const std::string& key, bool reading) {
  if (!reading) return world.sessions.userOf(key);
  std::optional<long long> seen;
  const bool live = world.sessions.readAs(key, [&](long long player) { seen = player; });
  EXPECT_EQ(live, seen.has_value());
  return seen;
}

class SessionCheck : public testing::TestWithParam<bool> {};

TEST_P(SessionCheck, UsesWithinAMinuteOnlyRead) {
  AccountWorld world;
  const auto mira = world.admit("Mira");
  const long long end = storedEnd(world, mira.sessionKey);
  world.now += 59;
  EXPECT_EQ(checked(world, mira.sessionKey, GetParam()), mira.userId);
  EXPECT_EQ(storedEnd(world, mira.sessionKey), end) << "a use within the minute writes nothing";
  world.now += 1;
  EXPECT_EQ(checked(world, mira.sessionKey, GetParam()), mira.userId);
  EXPECT_EQ(storedEnd(world, mira.sessionKey), world.now + kLifetime) << "a minute on, the end moves";
}

TEST_P(SessionCheck, EndsALifetimeAfterTheLastUseWithinAMinute) {
  // Last use 59 s after the end last moved: the key ends between the lifetime after that
  // move and the lifetime after the use.
  AccountWorld world;
  const auto mira = world.admit("Mira");
  world.now += 59;
  EXPECT_EQ(checked(world, mira.sessionKey, GetParam()), mira.userId);
  world.now += kLifetime - 60;
  EXPECT_EQ(checked(world, mira.sessionKey, GetParam()), mira.userId);
  AccountWorld later;
  const auto oren = later.admit("Oren");
  later.now += 59;
  EXPECT_EQ(checked(later, oren.sessionKey, GetParam()), oren.userId);
  later.now += kLifetime;
  EXPECT_FALSE(checked(later, oren.sessionKey, GetParam()));
  EXPECT_EQ(later.store.query("SELECT count(*) FROM sessions").front().integer(0), 0) << "the ended key is gone";
}

TEST_P(SessionCheck, RefusesWrongAndEndedKeys) {
  AccountWorld world;
  const std::string key = world.admit("Mira").sessionKey;
  std::string changed = key;
  changed[5] = changed[5] == 'a' ? 'b' : 'a';
  for (const std::string& wrong : {std::string(), changed, key.substr(1), std::string(64, 'g'), wire::sha256Hex(key)}) {
    EXPECT_FALSE(checked(world, wrong, GetParam())) << wrong;
  }
  world.now += kLifetime;
  EXPECT_FALSE(checked(world, key, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(UserOfAndReadAs, SessionCheck, testing::Bool());

TEST(Sessions, ReadAsSeesOneSnapshotWithTheCheck) {
  AccountWorld world;
  const auto mira = world.admit("Mira");
  world.now += 10;
  // A write inside the work would not be a read: the work runs inside the snapshot.
  EXPECT_THROW(world.sessions.readAs(mira.sessionKey,
                                     [&](long long) { world.store.query("DELETE FROM sessions"); }),
               server::store::StoreError);
  // When the end is due to move, the write happens before the work, outside its snapshot.
  world.now += 60;
  long long reads = 0;
  EXPECT_TRUE(world.sessions.readAs(mira.sessionKey, [&](long long player) {
    reads = world.store.query("SELECT count(*) FROM sessions WHERE id_user = ?1", {player}).front().integer(0);
  }));
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(storedEnd(world, mira.sessionKey), world.now + kLifetime);
}

}  // namespace
