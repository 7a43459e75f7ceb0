/*
 * Tests registration, log-in and the slowing down of wrong log-ins on an AccountWorld, with no
 * requests in between. Forms come from the world's registration() and login(), are changed where a
 * case needs it, and go to world.accounts; the outcome holds either an admission with id and
 * session key or a refusal text. The clock stands still unless a test moves now, and that decides
 * most results: whether a time is inside the window, whether a proof is new, and whether a lock or
 * a count of failures has run out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AccountWorld.h"
#include "server/core/accounts/AccountRules.h"
#include "wire/Proof.h"

namespace {

using server::accounts::RegistrationForm;

TEST(Registration, FollowsTheNameAndPasswordRules) {
  AccountWorld world;
  world.admit("Taken Name");
  // The cases run in order in one store. They mark the limits: 20 characters pass for a name and
  // 21 do not, 2 are too few; passwords pass at 6 and 128 and fail at 5 and 129. A space is fine
  // inside a name but not at its ends, and letters outside ASCII are refused.
  const struct {
    std::string name;
    std::string password;
    std::string refusal;  // empty: admitted
  } kCases[] = {
      {"Mira", "secret-word", ""},
      {"a_b-c 9", "123456", ""},
      {std::string(20, 'z'), std::string(128, 'p'), ""},
      {"Taken Name", "secret-word", "USERNAME TAKEN"},
      {"TAKEN name", "secret-word", "USERNAME TAKEN"},
      {"ab", "secret-word", "INVALID USERNAME"},
      {std::string(21, 'z'), "secret-word", "INVALID USERNAME"},
      {" Mira2", "secret-word", "INVALID USERNAME"},
      {"Mira3 ", "secret-word", "INVALID USERNAME"},
      {"Mi|ra", "secret-word", "INVALID USERNAME"},
      {"Robert'); DROP TABLE users;--", "secret-word", "INVALID USERNAME"},
      {"../../etc", "secret-word", "INVALID USERNAME"},
      {"M\xc3\xadra", "secret-word", "INVALID USERNAME"},
      {"", "secret-word", "INVALID USERNAME"},
      {"Short Pass", "12345", "INVALID PASSWORD"},
      {"Long Pass", std::string(129, 'p'), "INVALID PASSWORD"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto outcome = world.accounts.registerAccount(world.registration(c.name, c.password));
    EXPECT_EQ(outcome.admission.has_value(), c.refusal.empty());
    EXPECT_EQ(outcome.refusal, c.refusal);
    EXPECT_EQ(outcome.refusal.find('|'), std::string::npos);
  }
  // "Taken Name" and the three admitted cases; a refused registration leaves no row.
  EXPECT_EQ(world.store.query("SELECT count(*) FROM users").front().integer(0), 4);
}

TEST(Registration, ChecksTheTimeAndTheClientVersion) {
  AccountWorld world;
  RegistrationForm stale = world.registration("Stale", "secret-word");
  stale.time = world.now - kWindow - 1;
  // Made again for the stale time, so the form is consistent and only its age, 301 seconds against
  // a window of 300, is wrong.
  stale.dateDigest = wire::proofDateDigest(wire::proofDateText(kVersion, *stale.time));
  EXPECT_EQ(world.accounts.registerAccount(stale).refusal, "CLOCK OUT OF SYNC");

  RegistrationForm otherVersion = world.registration("Other", "secret-word");
  // The time is right and only the version inside the digest differs, which keeps this case apart
  // from the clock check.
  otherVersion.dateDigest = wire::proofDateDigest(wire::proofDateText("0.9.0", world.now));
  EXPECT_EQ(world.accounts.registerAccount(otherVersion).refusal, "OUTDATED CLIENT");

  RegistrationForm missing = world.registration("Missing", "secret-word");
  missing.time.reset();
  EXPECT_EQ(world.accounts.registerAccount(missing).refusal, "INVALID REQUEST");
  EXPECT_EQ(world.store.query("SELECT count(*) FROM users").front().integer(0), 0);
}

TEST(Registration, GivesTheStartingCharactersAndASession) {
  AccountWorld world;
  const auto admission = world.admit("Mira");
  EXPECT_GT(admission.userId, 0);
  // Registering already opens a session; no log-in is needed for the key to work.
  EXPECT_EQ(world.sessions.userOf(admission.sessionKey), admission.userId);
  const auto owned = world.store.query("SELECT id_character FROM user_characters WHERE id_user = ?1 ORDER BY 1",
                                       {admission.userId});
  // Stops the test before the index below could run past the end. The rows are sorted, so the
  // third of characters 1 to 3 is 3.
  ASSERT_EQ(owned.size(), 3u);
  EXPECT_EQ(owned[2].integer(0), 3);
}

TEST(Login, AcceptsTheProofOnceAndRefusesTheRest) {
  AccountWorld world;
  const long long id = world.admit("Mira", "tide and stone").userId;

  // The name is written in another case than at registration and still finds the account. This
  // log-in takes the proof for the current minute.
  const auto accepted = world.accounts.logIn(world.login("mira", "tide and stone"));
  ASSERT_TRUE(accepted.admission);
  EXPECT_EQ(accepted.admission->userId, id);
  EXPECT_EQ(world.sessions.userOf(accepted.admission->sessionKey), id);

  // All five give the same text, so a reply does not tell whether the name exists. The replayed
  // form spells the name differently from the accepted one, but the proof is made from password
  // and date alone and is therefore the same. The last case sends the password digest without
  // mixing in the date.
  const struct {
    const char* what;
    server::accounts::LoginForm form;
    const char* refusal;
  } kCases[] = {
      {"replayed", world.login("Mira", "tide and stone"), "INVALID CREDENTIALS"},
      {"wrong password", world.login("Mira", "tide and stones"), "INVALID CREDENTIALS"},
      {"unknown user", world.login("Nobody", "tide and stone"), "INVALID CREDENTIALS"},
      {"no proof", {"Mira", std::nullopt, world.now}, "INVALID CREDENTIALS"},
      {"the digest itself", {"Mira", wire::passwordDigest("tide and stone"), world.now}, "INVALID CREDENTIALS"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const auto outcome = world.accounts.logIn(c.form);
    EXPECT_FALSE(outcome.admission);
    EXPECT_EQ(outcome.refusal, c.refusal);
  }
}

TEST(Login, RefusesAStaleTime) {
  AccountWorld world;
  world.admit("Mira", "tide and stone");
  auto form = world.login("Mira", "tide and stone");
  // The form keeps its time while the clock moves: first it is 301 seconds old, then, after going
  // back 602, it is 301 seconds ahead. The window holds in both directions.
  world.now += kWindow + 1;
  EXPECT_EQ(world.accounts.logIn(form).refusal, "CLOCK OUT OF SYNC");
  world.now -= 2 * (kWindow + 1);
  EXPECT_EQ(world.accounts.logIn(form).refusal, "CLOCK OUT OF SYNC");
}

TEST(Login, RefusesTheSameProofAnHourLater) {
  // The proof date text leaves out the hour, so the proof of 10:07 is also the proof of 11:07.
  AccountWorld world;
  world.admit("Mira", "tide and stone");
  ASSERT_TRUE(world.accounts.logIn(world.login("Mira", "tide and stone")).admission);
  // login() fills in the current time, so the form passes the clock check and only its proof
  // repeats. Taken proofs must be remembered for longer than the 300-second window for this to be
  // refused.
  world.now += 3600;
  auto replay = world.login("Mira", "tide and stone");
  EXPECT_EQ(replay.proof, world.login("Mira", "tide and stone").proof);
  EXPECT_FALSE(world.accounts.logIn(replay).admission);
  // 11:08 gives a date text not used before, so the same password works again.
  world.now += 60;
  EXPECT_TRUE(world.accounts.logIn(world.login("Mira", "tide and stone")).admission);
}

TEST(Login, DigestIsNeverStoredInTheClear) {
  AccountWorld world;
  world.admit("Mira", "tide and stone");
  const std::string digest = wire::passwordDigest("tide and stone");
  const std::string stored = world.store.query("SELECT password_digest FROM users").front().text(0);
  EXPECT_EQ(stored.find(digest), std::string::npos);
  EXPECT_EQ(stored.find("tide and stone"), std::string::npos);
  // Sealing can be undone with the key: the server needs the digest back to work out the proof it
  // expects.
  EXPECT_EQ(world.sealer.open(stored), digest);

  // Nothing else in the database file holds it either.
  if (TestStore::onPostgres()) return;
  // SQLite may still hold recent rows in the write-ahead log. This moves them into the main file
  // and empties the log, so that the scan below sees the rows where they finally rest.
  world.store.query("PRAGMA wal_checkpoint(TRUNCATE)");
  // Reads each file of the store's directory as raw bytes, so a copy left in any table, index or
  // unused page would be found too.
  for (const auto& entry : std::filesystem::directory_iterator(world.dir.path())) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(digest), std::string::npos) << entry.path();
    EXPECT_EQ(bytes.find("tide and stone"), std::string::npos) << entry.path();
  }
}

TEST(Login, ADigestSealedWithAnotherKeyIsRefused) {
  AccountWorld world;
  world.admit("Mira", "tide and stone");
  const server::accounts::Sealer other(std::string(32, 'o'));
  // There is one account, so the update needs no WHERE. The world's sealer has a key of 32 'k' and
  // cannot open this value; the log-in must end as an ordinary refusal and not as an error.
  world.store.query("UPDATE users SET password_digest = ?1", {other.seal(wire::passwordDigest("tide and stone"))});
  EXPECT_EQ(world.accounts.logIn(world.login("Mira", "tide and stone")).refusal, "INVALID CREDENTIALS");
}

}  // namespace

namespace {

// A log-in of Mira's from an address of the documentation range.
server::accounts::AccountOutcome logInFrom(AccountWorld& world, const std::string& password,
                                           const std::string& address = "192.0.2.1", const std::string& name = "Mira") {
  // The proof is made for the world's current time, so two calls with the same password in one
  // minute send the same proof. The address is what the throttle counts by, next to the account.
  auto form = world.login(name, password);
  form.address = address;
  return world.accounts.logIn(form);
}

TEST(LoginThrottle, LocksAnAccountBrieflyAfterFiveWrongPasswordsAndLongerForMore) {
  AccountWorld world;
  const long long id = world.admit("Mira", "tide and stone").userId;
  // Each failure comes from a different address, so only the account's count reaches the limit and
  // no address does.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(logInFrom(world, "wrong", "192.0.2." + std::to_string(i)).admission);
  // The lock is reported on stderr, so the capture goes around just the sixth failure, the one
  // that sets it.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(logInFrom(world, "wrong", "192.0.2.9").admission);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("user:" + std::to_string(id) + " locked for 1 s after 6 failures"),
            std::string::npos);
  // Locked from every address, the right password too, for a second.
  EXPECT_EQ(logInFrom(world, "tide and stone", "198.51.100.7").refusal, "INVALID CREDENTIALS");
  world.now += 1;
  // Same minute and same password as the attempt refused during the lock, hence the same proof: an
  // attempt turned away by a lock does not use it up.
  ASSERT_TRUE(logInFrom(world, "tide and stone", "198.51.100.7").admission);

  // The right password cleared the count: five more are free again, then the lock doubles
  // with each failure up to 30 s.
  world.now += 60;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(logInFrom(world, "wrong", "203.0.113." + std::to_string(i)).admission);
  // These are failures six to twelve. The lock goes 1, 2, 4, 8, 16 and would then be 32, but stops
  // at 30.
  for (const long long lock : {1, 2, 4, 8, 16, 30, 30}) {
    EXPECT_FALSE(logInFrom(world, "wrong", "203.0.113.99").admission);
    // One second before the end the right password is still refused. The last second then runs
    // out, so the next wrong attempt is counted and sets the longer lock.
    world.now += lock - 1;
    EXPECT_FALSE(logInFrom(world, "tide and stone", "198.51.100.7").admission) << "locked for " << lock << " s";
    world.now += 1;
  }
  EXPECT_TRUE(logInFrom(world, "tide and stone", "198.51.100.7").admission);
}

TEST(LoginThrottle, LocksAnAddressThatKeepsFailingButNotTheOthers) {
  AccountWorld world;
  world.admit("Mira", "tide and stone");
  // Six names without an account and one address, so the failures add up on the address alone. The
  // right password is then refused from there but accepted from elsewhere.
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(logInFrom(world, "guess", "192.0.2.1", "Nobody" + std::to_string(i)).admission);
  EXPECT_FALSE(logInFrom(world, "tide and stone", "192.0.2.1").admission);
  EXPECT_TRUE(logInFrom(world, "tide and stone", "198.51.100.7").admission);
}

TEST(LoginThrottle, ForgetsFailuresAfterAQuietQuarterOfAnHour) {
  AccountWorld world;
  world.admit("Mira", "tide and stone");
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(logInFrom(world, "wrong").admission);
  world.now += 15 * 60;
  // Without the 900 quiet seconds this would be the sixth failure and would lock the account. With
  // the count forgotten it is the first, so the right password passes straight after, with the
  // clock unmoved.
  EXPECT_FALSE(logInFrom(world, "wrong").admission);
  EXPECT_TRUE(logInFrom(world, "tide and stone").admission);
}

}  // namespace
