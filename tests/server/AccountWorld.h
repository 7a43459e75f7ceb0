#pragma once
// The account domains over a fresh store, a roster of four characters (1 to 3 for everyone,
// 4 to unlock) and a clock the test moves by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempDir.h"
#include "TestStore.h"
#include "server/core/accounts/Accounts.h"
#include "server/core/accounts/Sealer.h"
#include "server/core/accounts/Sessions.h"
#include "server/core/catalog/Roster.h"
#include "server/core/clans/Clans.h"
#include "server/core/users/Users.h"
#include "wire/Proof.h"

inline constexpr const char* kVersion = "1.0.0";
inline constexpr long long kWindow = 300;
inline constexpr long long kLifetime = 3600;
// 2026-03-05 10:07:30 UTC
inline constexpr long long kStart = 1772705250;

struct AccountWorld {
  AccountWorld()
      : store(dir.path()),
        sealer(std::string(32, 'k')),
        sessions(store, clock(), kLifetime),
        accounts(store, sessions, sealer, roster, {kVersion, kWindow}, clock()),
        users(store, roster),
        clans(store, clock()) {}

  server::Clock clock() { return [this] { return now; }; }

  server::accounts::RegistrationForm registration(const std::string& name, const std::string& password) const {
    return {name, password, wire::proofDateDigest(wire::proofDateText(kVersion, now)), now};
  }
  server::accounts::LoginForm login(const std::string& name, const std::string& password) const {
    return {name, wire::loginProof(wire::passwordDigest(password), wire::proofDateText(kVersion, now)), now};
  }

  // A new account's id and key; fails the test when it is refused.
  server::accounts::Admission admit(const std::string& name, const std::string& password = "secret-word") {
    const auto outcome = accounts.registerAccount(registration(name, password));
    EXPECT_TRUE(outcome.admission) << name << ": " << outcome.refusal;
    return outcome.admission.value_or(server::accounts::Admission{});
  }

  long long now = kStart;
  TempDir dir;
  server::catalog::Roster roster{4, {1, 2, 3}};
  TestStore store;
  server::accounts::Sealer sealer;
  server::accounts::Sessions sessions;
  server::accounts::Accounts accounts;
  server::users::Users users;
  server::clans::Clans clans;
};
