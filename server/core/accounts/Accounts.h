#pragma once
// Registration, log-in and the change of password. A registration sends the password once;
// the account keeps only its digest, sealed. A log-in sends a proof made from that digest and
// the time, taken only while the time is fresh and only once; a change of password proves
// the old password the same way.
#include <optional>
#include <string>

#include "server/core/Clock.h"
#include "server/core/accounts/LoginThrottle.h"
#include "server/core/accounts/ProofLedger.h"
#include "server/core/accounts/Sealer.h"
#include "server/core/accounts/Sessions.h"
#include "server/core/catalog/Roster.h"
#include "server/store/Store.h"

namespace server::accounts {

struct ProofRules {
  std::string clientVersion;  // the version text both sides build the proof date text from
  long long windowSeconds;    // how far the request's time may lie from the server's
};

// The fields of a request as they arrived; a field of the wrong type is absent.
struct RegistrationForm {
  std::optional<std::string> username;
  std::optional<std::string> password;
  std::optional<std::string> dateDigest;  // "scc"
  std::optional<long long> time;          // "z"
};

struct LoginForm {
  std::optional<std::string> username;
  std::optional<std::string> proof;  // "phash"
  std::optional<long long> time;     // "z"
  std::string address;               // the client's; empty when unknown
};

struct PasswordChangeForm {
  std::optional<std::string> oldProof;     // "oldphash": a log-in proof of the old password
  std::optional<std::string> newPassword;  // "newphash": as typed
  std::optional<long long> time;           // "z"
  std::optional<std::string> dateDigest;   // "scc"
};

struct Admission {
  long long userId = 0;
  std::string sessionKey;
};

// Either an admission or a refusal text.
struct AccountOutcome {
  std::optional<Admission> admission;
  std::string refusal;
};

class Accounts {
 public:
  Accounts(store::Store& store, Sessions& sessions, const Sealer& sealer, const catalog::Roster& roster,
           ProofRules rules, Clock clock);

  AccountOutcome registerAccount(const RegistrationForm& form);
  AccountOutcome logIn(const LoginForm& form);
  // For the player of the live session sessionKey: "success" once the new password's digest
  // is sealed in and every other session of the player has ended; a refusal text otherwise.
  std::string changePassword(PlayerId player, const std::string& sessionKey, const PasswordChangeForm& form);

 private:
  bool isFresh(long long time, long long now) const;
  std::string dateText(long long time) const;
  // The proof the account's sealed digest gives for the time; nothing when it cannot be opened.
  std::optional<std::string> expectedProof(const std::string& sealedDigest, long long time) const;
  // Takes a matching proof once, for every time it is good for.
  bool takeProofOnce(PlayerId player, const std::string& proof, long long time, long long now);

  store::Store& store_;
  Sessions& sessions_;
  const Sealer& sealer_;
  const catalog::Roster& roster_;
  ProofRules rules_;
  Clock clock_;
  ProofLedger ledger_;
  LoginThrottle throttle_;
};

}  // namespace server::accounts
