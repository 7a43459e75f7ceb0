/*
 * Tests password changes and account resets directly on the account classes, without requests,
 * over an AccountWorld whose clock moves only when a test changes now. The password tests build a
 * form with change(), hand it to accounts.changePassword with a player's id and session key, and
 * then look at the log-ins, sessions and rows that share the same store. The reset tests use
 * ResetWorld, which adds an AccountReset on that store and makes the minute digests it takes.
 * Steps of 61 seconds move the clock into another minute, and so to a new proof, because a proof
 * is accepted once.
 */
#include <gtest/gtest.h>

#include <string>

#include "AccountWorld.h"
#include "server/core/accounts/AccountReset.h"
#include "wire/Digest.h"

namespace {

using server::accounts::PasswordChangeForm;

constexpr const char* kOld = "secret-word";
constexpr const char* kNew = "a new word";
// Given both to the AccountReset under test and to proofAt, so the two sides hash the same word.
constexpr const char* kResetWord = "rset";

// The change body the client sends at the world's time.
PasswordChangeForm change(const AccountWorld& world, const std::string& old, const std::string& fresh,
                          long long t) {
  // The proof, the time and the date digest all come from t, so a form for a time off the world's
  // clock is still consistent in itself and is wrong only in its time.
  const std::string date = wire::proofDateText(kVersion, t);
  return {wire::loginProof(wire::passwordDigest(old), date), fresh, t, wire::proofDateDigest(date)};
}

long long sessionsOf(AccountWorld& world, long long player) {
  return world.store.query("SELECT count(*) FROM sessions WHERE id_user = ?1", {player}).front().integer(0);
}

TEST(PasswordChange, RefusesWhatALogInWouldRefuse) {
  AccountWorld world;
  const auto mira = world.admit("Mira", kOld);
  // Only the digest is replaced; the old proof is still the right one for this version and time,
  // so the refusal must come from the date digest.
  PasswordChangeForm badDate = change(world, kOld, kNew, world.now);
  badDate.dateDigest = wire::proofDateDigest(wire::proofDateText("9.9.9", world.now));
  PasswordChangeForm missing = change(world, kOld, kNew, world.now);
  missing.oldProof.reset();
  // Each form has one thing wrong, which ties each reply to one check. The window is 300 seconds,
  // so the two clock cases lie 301 seconds away, the first distance outside it. "12345" is one
  // character short of the shortest password that registration is tested to accept.
  const struct {
    const char* what;
    PasswordChangeForm form;
    const char* reply;
  } kCases[] = {
      {"wrong old password", change(world, "not the word", kNew, world.now), "WRONG OLD PASSWORD"},
      {"stale time", change(world, kOld, kNew, world.now - kWindow - 1), "CLOCK OUT OF SYNC"},
      {"time ahead", change(world, kOld, kNew, world.now + kWindow + 1), "CLOCK OUT OF SYNC"},
      {"another version's date", badDate, "OUTDATED CLIENT"},
      {"new password too short", change(world, kOld, "12345", world.now), "INVALID PASSWORD"},
      {"a field missing", missing, "INVALID REQUEST"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(world.accounts.changePassword(mira.userId, mira.sessionKey, c.form), c.reply);
  }
  // Nothing changed: the old password still logs in.
  EXPECT_TRUE(world.accounts.logIn(world.login("Mira", kOld)).admission);
}

TEST(PasswordChange, SealsTheNewPasswordAndEndsEveryOtherSession) {
  AccountWorld world;
  const auto mira = world.admit("Mira", kOld);
  const auto oren = world.admit("Oren", kOld);
  world.now += 61;
  const auto elsewhere = world.accounts.logIn(world.login("Mira", kOld));
  ASSERT_TRUE(elsewhere.admission);
  // One session comes from registering, the other from the log-in above.
  ASSERT_EQ(sessionsOf(world, mira.userId), 2);

  // The log-in took the proof of 10:08. At 10:09:32 the change has a proof of its own; within the
  // same minute it would be told to wait.
  world.now += 61;
  EXPECT_EQ(world.accounts.changePassword(mira.userId, mira.sessionKey, change(world, kOld, kNew, world.now)),
            "success");
  EXPECT_EQ(world.sessions.userOf(mira.sessionKey), mira.userId) << "the session that asked stays";
  EXPECT_FALSE(world.sessions.userOf(elsewhere.admission->sessionKey));
  EXPECT_EQ(world.sessions.userOf(oren.sessionKey), oren.userId) << "another player's session stays";

  const std::string stored =
      world.store.query("SELECT password_digest FROM users WHERE id_user = ?1", {mira.userId}).front().text(0);
  // Looks for the new password's digest inside the stored text, so it would also be found with
  // something put before or after it.
  EXPECT_EQ(stored.find(wire::passwordDigest(kNew)), std::string::npos) << "kept sealed";
  // A new minute again, so the old password is refused for being wrong and not because its proof
  // was already taken.
  world.now += 61;
  EXPECT_FALSE(world.accounts.logIn(world.login("Mira", kOld)).admission);
  world.now += 61;
  EXPECT_TRUE(world.accounts.logIn(world.login("Mira", kNew)).admission);
}

TEST(PasswordChange, TakesAnOldProofOnce) {
  AccountWorld world;
  const auto mira = world.admit("Mira", kOld);
  // Built once and copied below, so that both attempts carry the same old proof and differ only in
  // the new password. By the second attempt kNew is in place, and a proof made from kOld no longer
  // matches.
  const PasswordChangeForm form = change(world, kOld, kNew, world.now);
  EXPECT_EQ(world.accounts.changePassword(mira.userId, mira.sessionKey, form), "success");
  PasswordChangeForm again = form;
  again.newPassword = "a third word";
  EXPECT_EQ(world.accounts.changePassword(mira.userId, mira.sessionKey, again), "WRONG OLD PASSWORD");
  // A log-in proof already taken does not serve a change either; the next minute's does.
  world.now += 61;
  ASSERT_TRUE(world.accounts.logIn(world.login("Mira", kNew)).admission);
  // Log-ins and changes share the record of taken proofs. This proof does match the password, so
  // the reply asks for a wait instead of calling the password wrong.
  EXPECT_EQ(world.accounts.changePassword(mira.userId, mira.sessionKey, change(world, kNew, "a third word", world.now)),
            "PLEASE WAIT A MINUTE AND TRY AGAIN");
  // The clock stays where it is; only the form's time is 60 seconds ahead. That is inside the
  // 300-second window and in the next minute, so the proof is new.
  EXPECT_EQ(
      world.accounts.changePassword(mira.userId, mira.sessionKey, change(world, kNew, "a third word", world.now + 60)),
      "success");
}

// Guesses at the old password through a stolen session are slowed down as wrong log-ins are,
// and count with them.
TEST(PasswordChange, WrongOldPasswordsLockTheAccountAsWrongLogInsDo) {
  AccountWorld world;
  const auto mira = world.admit("Mira", kOld);
  // Five failures are free and the sixth starts a lock of one second. The clock stands still
  // through the loop and the two checks after it, so both fall inside the lock.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(world.accounts.changePassword(mira.userId, mira.sessionKey, change(world, "guess", kNew, world.now)),
              "WRONG OLD PASSWORD");
  }
  EXPECT_EQ(world.accounts.changePassword(mira.userId, mira.sessionKey, change(world, kOld, kNew, world.now)),
            "WRONG OLD PASSWORD")
      << "locked, the right one too";
  EXPECT_FALSE(world.accounts.logIn(world.login("Mira", kOld)).admission);
  // Far longer than the one-second lock, and into another minute.
  world.now += 61;
  EXPECT_EQ(world.accounts.changePassword(mira.userId, mira.sessionKey, change(world, kOld, kNew, world.now)),
            "success");
}

// Base members are built before this struct's own, so the store, the roster and the clock are
// ready when reset is constructed. The clock reads the same now that the tests move.
struct ResetWorld : AccountWorld {
  server::accounts::AccountReset reset{store, roster, {kResetWord, kWindow}, clock()};

  // The digest holds the word and the two-digit minute but no hour. The world starts at 10:07:30,
  // so its first proof is the hash of "rset07".
  std::string proofAt(long long t) const {
    const long long minute = (t / 60) % 60;
    return wire::sha256Hex(std::string(kResetWord) + (minute < 10 ? "0" : "") + std::to_string(minute));
  }
  // A table name cannot be bound as a query parameter, so it is joined into the text; the callers
  // pass literals. The player's id is bound.
  long long count(const char* table, long long player) {
    return store.query(std::string("SELECT count(*) FROM ") + table + " WHERE id_user = ?1", {player})
        .front()
        .integer(0);
  }
};

TEST(AccountReset, PutsTheMatchRecordBackToTheStartAndKeepsTheAccount) {
  ResetWorld world;
  const auto mira = world.admit("Mira", kOld);
  ASSERT_TRUE(world.clans.create(mira.userId, "Tidewardens", "TDW"));
  // Every value differs from its starting one, so a column the reset passed over would show. The
  // team uses character 4, which is not a starting character and is unlocked by the insert that
  // follows.
  world.store.query(
      "UPDATE users SET xp = 9000, user_level = 12, highest_level = 14, ladder_rank = 3, win = 40, lose = 7, "
      "streak = 5, highest_streak = 9, user_title = 2, has_image = 1, team = '4|1|2', hide_team = 1 "
      "WHERE id_user = ?1",
      {mira.userId});
  world.store.query("INSERT INTO user_characters (id_user, id_character) VALUES (?1, 4)", {mira.userId});
  world.store.query("INSERT INTO user_titles (id_user, id_title) VALUES (?1, 2)", {mira.userId});
  world.store.query("INSERT INTO user_missions (id_user, id_mission) VALUES (?1, 1)", {mira.userId});
  world.store.query("INSERT INTO user_mission_goals (id_user, id_mission_goal, amount) VALUES (?1, 3, 2)",
                    {mira.userId});

  EXPECT_EQ(world.reset.reset(mira.userId, world.proofAt(world.now)), "YOUR ACCOUNT HAS BEEN RESET");

  const server::store::Row user =
      world.store
          .query("SELECT xp, user_level, highest_level, ladder_rank, win, lose, streak, highest_streak, user_title, "
                 "name, has_image, team, hide_team FROM users WHERE id_user = ?1",
                 {mira.userId})
          .front();
  // Columns 0 to 8 are the match record in the order of the SELECT. The two levels, columns 1 and
  // 2, start at 1 and the others at 0. A column added to the query before "name" would shift this
  // loop and the indexes below.
  for (int column = 0; column < 9; ++column) {
    const long long start = column == 1 || column == 2 ? 1 : 0;
    EXPECT_EQ(user.integer(column), start) << "column " << column;
  }
  EXPECT_EQ(user.text(9), "Mira");
  EXPECT_EQ(user.integer(10), 1) << "the picture stays";
  // Character 4 was in the first place of '4|1|2'. Losing it clears the whole team, not just that
  // place, although 1 and 2 are still owned.
  EXPECT_EQ(user.text(11), "0|0|0") << "a team with a character no longer owned goes";
  EXPECT_EQ(user.integer(12), 1);
  EXPECT_EQ(world.count("user_missions", mira.userId), 0);
  EXPECT_EQ(world.count("user_mission_goals", mira.userId), 0);
  EXPECT_EQ(world.count("user_titles", mira.userId), 1);
  // There were four rows before the reset; the one for character 4 is gone.
  EXPECT_EQ(world.count("user_characters", mira.userId), 3) << "the public characters 1 to 3";
  EXPECT_TRUE(world.clans.clanOf(mira.userId)) << "the clan membership stays";
  EXPECT_EQ(world.sessions.userOf(mira.sessionKey), mira.userId);
  world.now += 61;
  EXPECT_TRUE(world.accounts.logIn(world.login("Mira", kOld)).admission) << "the password stays";
}

TEST(AccountReset, KeepsATeamOfStartingCharactersAndLeavesOtherPlayersAlone) {
  ResetWorld world;
  const auto mira = world.admit("Mira");
  const auto oren = world.admit("Oren");
  // Characters 3 and 1 are starting ones and stay owned, so this team has no reason to be cleared.
  // Oren gets the same row values to show that the reset is bound to one id.
  world.store.query("UPDATE users SET team = '3|1|0', win = 4 WHERE id_user IN (?1, ?2)", {mira.userId, oren.userId});
  EXPECT_EQ(world.reset.reset(mira.userId, world.proofAt(world.now)), "YOUR ACCOUNT HAS BEEN RESET");
  EXPECT_EQ(world.store.query("SELECT team FROM users WHERE id_user = ?1", {mira.userId}).front().text(0), "3|1|0");
  EXPECT_EQ(world.store.query("SELECT win FROM users WHERE id_user = ?1", {oren.userId}).front().integer(0), 4);
}

TEST(AccountReset, TakesTheDigestOfTheWordAndAMinuteNearNow) {
  ResetWorld world;
  const auto mira = world.admit("Mira");
  // The proof is optional so that a missing digest can be told from a wrong one. With the clock at
  // 10:07, the accepted minutes are 07 and 06, while 30 minutes ahead gives 37, well outside the
  // five-minute window.
  const struct {
    const char* what;
    std::optional<std::string> proof;
    const char* reply;
  } kCases[] = {
      {"this minute", world.proofAt(world.now), "YOUR ACCOUNT HAS BEEN RESET"},
      {"a minute ago", world.proofAt(world.now - 60), "YOUR ACCOUNT HAS BEEN RESET"},
      {"far from now", world.proofAt(world.now + 30 * 60), "OUTDATED CLIENT"},
      {"another word", wire::sha256Hex("word00"), "OUTDATED CLIENT"},
      {"no digest", std::nullopt, "INVALID REQUEST"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(world.reset.reset(mira.userId, c.proof), c.reply);
  }
  // The digest is a good one, so the refusal comes from the id alone; the store holds only Mira's
  // account.
  EXPECT_EQ(world.reset.reset(999, world.proofAt(world.now)), "PLEASE LOG IN AGAIN") << "no such account";
}

}  // namespace
