/*
 * Answers registration, log-in and password-change requests with an admission, a success text or a
 * refusal text. Each request reads the clock once and uses that value for freshness, locks and
 * proof expiry alike. Checks on the form come first, and the last step is a transaction that
 * changes the account, the proof ledger and the sessions together. Log-in and password change
 * share the "user:ID" throttle scope and the proof ledger, so a proof spent on one is refused by
 * the other.
 */
#include "server/core/accounts/Accounts.h"

#include <openssl/crypto.h>

#include "server/core/NameKey.h"
#include "server/core/accounts/AccountRules.h"
#include "server/core/accounts/StartingItems.h"
#include "server/store/RowReader.h"
#include "wire/Proof.h"

namespace server::accounts {
namespace {

constexpr long long kDaySeconds = 24 * 60 * 60;

AccountOutcome refused(const char* text) { return AccountOutcome{std::nullopt, text}; }

// What a log-in checks the proof against.
struct CredentialRow {
  long long id;
  std::string sealedDigest;
};

// Members in braces are initialised left to right, so the calls take the columns in the order the
// SELECT names them: id_user, then password_digest.
CredentialRow readCredentials(const store::Row& row) {
  store::RowReader column(row);
  return CredentialRow{.id = column.integer(), .sealedDigest = column.text()};
}

// CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not show
// how much of a guess matched. The sizes must be equal first, because it reads a.size() bytes from
// both.
bool sameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

long long dayStart(long long time) {
  // Division truncates toward zero, so a negative time inside a day needs one day less: -1 gives
  // day -1, which starts at -86400. A time of 90000 gives day 1, which starts at 86400.
  const long long day = time / kDaySeconds - (time % kDaySeconds < 0 ? 1 : 0);
  return day * kDaySeconds;
}

}  // namespace

Accounts::Accounts(store::Store& store, Sessions& sessions, const Sealer& sealer, const catalog::Roster& roster,
                   ProofRules rules, Clock clock)
    : store_(store),
      sessions_(sessions),
      sealer_(sealer),
      roster_(roster),
      rules_(std::move(rules)),
      clock_(std::move(clock)),
      ledger_(store),
      throttle_(store) {}

bool Accounts::isFresh(long long time, long long now) const {
  // Both ends count: with a window of 60 and now at 1000, times 940 to 1060 pass. The window is
  // applied to now and not to the client's time, so an extreme time cannot overflow the sum.
  return time >= now - rules_.windowSeconds && time <= now + rules_.windowSeconds;
}

std::string Accounts::dateText(long long time) const { return wire::proofDateText(rules_.clientVersion, time); }

AccountOutcome Accounts::registerAccount(const RegistrationForm& form) {
  const long long now = clock_();
  if (!form.username || !form.password || !form.dateDigest || !form.time) return refused(kInvalidRequest);
  if (!isFresh(*form.time, now)) return refused(kClockOutOfSync);
  // The date text is built from the client version as well as the time, so once the time has
  // passed as fresh a mismatch is answered as a wrong version.
  if (!sameText(*form.dateDigest, wire::proofDateDigest(dateText(*form.time)))) return refused(kOutdatedClient);
  if (!isValidUsername(*form.username)) return refused(kInvalidUsername);
  if (!isValidPassword(*form.password)) return refused(kInvalidPassword);

  std::optional<Admission> admission;
  store_.transaction([&] {
    // A taken name gives no row instead of an error. The conflict on name_key decides between two
    // registrations of one name, so no separate look-up is needed beforehand.
    const std::optional<long long> id = store::onlyInteger(store_.query(
        "INSERT INTO users (name, name_key, password_digest, register_time) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (name_key) DO NOTHING RETURNING id_user",
        {*form.username, nameKey(*form.username), sealer_.seal(wire::passwordDigest(*form.password)), now}));
    if (!id) return;
    grantStartingItems(store_, roster_, *id);
    // The user, the starting items and the session are made in one transaction, so an account
    // never exists without its items. Sessions::open starts a transaction of its own inside this
    // one.
    admission = Admission{*id, sessions_.open(*id)};
  });
  if (!admission) return refused(kUsernameTaken);
  return AccountOutcome{admission, ""};
}

AccountOutcome Accounts::logIn(const LoginForm& form) {
  const long long now = clock_();
  if (!form.username || !form.proof || !form.time) return refused(kInvalidCredentials);
  if (!isFresh(*form.time, now)) return refused(kClockOutOfSync);
  // Malformed, unknown and locked names all get the same text as a wrong password, so the answer
  // does not tell which it was.
  if (!isValidUsername(*form.username)) return refused(kInvalidCredentials);

  // A locked scope is refused before its proof is looked at, right or wrong.
  const std::string address = form.address.empty() ? "" : "address:" + form.address;
  if (!address.empty() && throttle_.isLocked(address, now)) return refused(kInvalidCredentials);
  const auto rows =
      store_.query("SELECT id_user, password_digest FROM users WHERE name_key = ?1", {nameKey(*form.username)});
  if (rows.empty()) {
    // With no account there is no user scope to count against, so only the address is charged.
    if (!address.empty()) throttle_.noteFailure(address, now);
    return refused(kInvalidCredentials);
  }
  const CredentialRow account = readCredentials(rows.front());
  const long long id = account.id;
  const std::string accountScope = "user:" + std::to_string(id);
  if (throttle_.isLocked(accountScope, now)) return refused(kInvalidCredentials);
  const std::optional<std::string> expected = expectedProof(account.sealedDigest, *form.time);
  // A digest that cannot be opened is treated as a wrong proof and counted as a failure too.
  if (!expected || !sameText(*form.proof, *expected)) {
    throttle_.noteFailure(accountScope, now);
    if (!address.empty()) throttle_.noteFailure(address, now);
    return refused(kInvalidCredentials);
  }

  std::optional<Admission> admission;
  store_.transaction([&] {
    // Spending the proof and opening the session share a transaction, so a failure to open the
    // session does not use the proof up.
    if (takeProofOnce(id, *expected, *form.time, now)) admission = Admission{id, sessions_.open(id)};
  });
  if (!admission) return refused(kInvalidCredentials);
  // Only the account's count is cleared. The address keeps its own, so logging in to one account
  // does not wipe out failures made against others from there.
  throttle_.clear(accountScope);
  return AccountOutcome{admission, ""};
}

std::string Accounts::changePassword(PlayerId player, const std::string& sessionKey, const PasswordChangeForm& form) {
  const long long now = clock_();
  if (!form.oldProof || !form.newPassword || !form.time || !form.dateDigest) return kInvalidRequest;
  if (!isFresh(*form.time, now)) return kClockOutOfSync;
  if (!sameText(*form.dateDigest, wire::proofDateDigest(dateText(*form.time)))) return kOutdatedClient;
  if (!isValidPassword(*form.newPassword)) return kInvalidPassword;

  // Guesses at the old password through a live session count as wrong log-ins do.
  const std::string accountScope = "user:" + std::to_string(player);
  if (throttle_.isLocked(accountScope, now)) return kWrongOldPassword;
  const auto rows = store_.query("SELECT password_digest FROM users WHERE id_user = ?1", {player});
  // The session is live but its user row is gone, so there is no password left to compare with.
  if (rows.empty()) return kLogInAgain;
  const std::optional<std::string> expected = expectedProof(store::RowReader(rows.front()).text(), *form.time);
  if (!expected || !sameText(*form.oldProof, *expected)) {
    throttle_.noteFailure(accountScope, now);
    return kWrongOldPassword;
  }

  bool changed = false;
  store_.transaction([&] {
    if (!takeProofOnce(player, *expected, *form.time, now)) return;
    store_.query("UPDATE users SET password_digest = ?1 WHERE id_user = ?2",
                 {sealer_.seal(wire::passwordDigest(*form.newPassword)), player});
    // Runs in the same transaction as the new digest, so no other session outlives the old
    // password.
    sessions_.endAllBut(player, sessionKey);
    changed = true;
  });
  if (!changed) return kProofUsed;
  throttle_.clear(accountScope);
  return kPasswordChanged;
}

std::optional<std::string> Accounts::expectedProof(const std::string& sealedDigest, long long time) const {
  const std::optional<std::string> digest = sealer_.open(sealedDigest);
  if (!digest) return std::nullopt;
  return wire::loginProof(*digest, dateText(time));
}

// The date text names the day and the minute of the hour but not the hour, so the same
// proof is good for every time in that minute, in every hour of that day. It is taken
// once for all of them: kept until the last such time has gone stale.
bool Accounts::takeProofOnce(PlayerId player, const std::string& proof, long long time, long long now) {
  // With time 90000 and a window of 60 this gives 86400 + 86400 + 60 = 172860. The day's last
  // second, 172799, is fresh until 172859, so the record outlasts every use of the proof.
  const long long lastGoodUse = dayStart(time) + kDaySeconds + rules_.windowSeconds;
  return ledger_.takeOnce(player, proof, lastGoodUse, now);
}

}  // namespace server::accounts
