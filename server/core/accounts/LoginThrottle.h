#pragma once
// Wrong log-ins slowed down, per account and per address: after a few failures in a row,
// each further one locks its account or address for a while that doubles up to a short
// cap, so guessing is slow while the right password waits at most that cap. The counts
// live in the store, so every server process sees the same ones.
#include <string>

#include "server/store/Store.h"

namespace server::accounts {

// Failures taken without a lock.
inline constexpr long long kFreeLoginFailures = 5;
// The longest lock, in seconds.
inline constexpr long long kLongestLoginLock = 30;
// A count is forgotten after this many seconds without a failure.
inline constexpr long long kLoginFailureMemory = 15 * 60;

class LoginThrottle {
 public:
  explicit LoginThrottle(store::Store& store);

  // scope: "user:ID" or "address:IP".
  bool isLocked(const std::string& scope, long long now);
  // Counts a failure; past the free ones the scope is locked, and a line says so.
  void noteFailure(const std::string& scope, long long now);
  void clear(const std::string& scope);

 private:
  store::Store& store_;
};

}  // namespace server::accounts
