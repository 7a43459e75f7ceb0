#include "server/core/accounts/Accounts.h"

#include <openssl/crypto.h>

#include "server/core/NameKey.h"
#include "server/core/accounts/AccountRules.h"
#include "server/store/RowReader.h"
#include "wire/Proof.h"

namespace server::accounts {
namespace {

constexpr long long kDaySeconds = 24 * 60 * 60;
constexpr long long kStartingTitle = 0;

AccountOutcome refused(const char* text) { return AccountOutcome{std::nullopt, text}; }

// What a log-in checks the proof against.
struct CredentialRow {
  long long id;
  std::string sealedDigest;
};

CredentialRow readCredentials(const store::Row& row) {
  store::RowReader column(row);
  return CredentialRow{.id = column.integer(), .sealedDigest = column.text()};
}

bool sameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

long long dayStart(long long time) {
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
  return time >= now - rules_.windowSeconds && time <= now + rules_.windowSeconds;
}

std::string Accounts::dateText(long long time) const { return wire::proofDateText(rules_.clientVersion, time); }

AccountOutcome Accounts::registerAccount(const RegistrationForm& form) {
  const long long now = clock_();
  if (!form.username || !form.password || !form.dateDigest || !form.time) return refused(kInvalidRequest);
  if (!isFresh(*form.time, now)) return refused(kClockOutOfSync);
  if (!sameText(*form.dateDigest, wire::proofDateDigest(dateText(*form.time)))) return refused(kOutdatedClient);
  if (!isValidUsername(*form.username)) return refused(kInvalidUsername);
  if (!isValidPassword(*form.password)) return refused(kInvalidPassword);

  std::optional<Admission> admission;
  store_.transaction([&] {
    const std::optional<long long> id = store::onlyInteger(store_.query(
        "INSERT INTO users (name, name_key, password_digest, register_time) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (name_key) DO NOTHING RETURNING id_user",
        {*form.username, nameKey(*form.username), sealer_.seal(wire::passwordDigest(*form.password)), now}));
    if (!id) return;
    for (const long long character : roster_.publicIds) {
      store_.query("INSERT INTO user_characters (id_user, id_character) VALUES (?1, ?2)", {*id, character});
    }
    store_.query("INSERT INTO user_titles (id_user, id_title) VALUES (?1, ?2)", {*id, kStartingTitle});
    admission = Admission{*id, sessions_.open(*id)};
  });
  if (!admission) return refused(kUsernameTaken);
  return AccountOutcome{admission, ""};
}

AccountOutcome Accounts::logIn(const LoginForm& form) {
  const long long now = clock_();
  if (!form.username || !form.proof || !form.time) return refused(kInvalidCredentials);
  if (!isFresh(*form.time, now)) return refused(kClockOutOfSync);
  if (!isValidUsername(*form.username)) return refused(kInvalidCredentials);

  // A locked scope is refused before its proof is looked at, right or wrong.
  const std::string address = form.address.empty() ? "" : "address:" + form.address;
  if (!address.empty() && throttle_.isLocked(address, now)) return refused(kInvalidCredentials);
  const auto rows =
      store_.query("SELECT id_user, password_digest FROM users WHERE name_key = ?1", {nameKey(*form.username)});
  if (rows.empty()) {
    if (!address.empty()) throttle_.noteFailure(address, now);
    return refused(kInvalidCredentials);
  }
  const CredentialRow account = readCredentials(rows.front());
  const long long id = account.id;
  const std::string accountScope = "user:" + std::to_string(id);
  if (throttle_.isLocked(accountScope, now)) return refused(kInvalidCredentials);
  const std::optional<std::string> digest = sealer_.open(account.sealedDigest);
  if (!digest) return refused(kInvalidCredentials);
  const std::string expected = wire::loginProof(*digest, dateText(*form.time));
  if (!sameText(*form.proof, expected)) {
    throttle_.noteFailure(accountScope, now);
    if (!address.empty()) throttle_.noteFailure(address, now);
    return refused(kInvalidCredentials);
  }

  // The date text names the day and the minute of the hour but not the hour, so the same
  // proof is good for every time in that minute, in every hour of that day. It is taken
  // once for all of them: kept until the last such time has gone stale.
  const long long lastGoodUse = dayStart(*form.time) + kDaySeconds + rules_.windowSeconds;
  std::optional<Admission> admission;
  store_.transaction([&] {
    if (ledger_.takeOnce(id, expected, lastGoodUse, now)) admission = Admission{id, sessions_.open(id)};
  });
  if (!admission) return refused(kInvalidCredentials);
  throttle_.clear(accountScope);
  return AccountOutcome{admission, ""};
}

}  // namespace server::accounts
