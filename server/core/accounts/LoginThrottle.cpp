/*
 * Keeps one row per scope with its failure count, last failure and end of lock. Nothing is refused
 * here: callers ask isLocked before they check a proof, report a wrong one with noteFailure and
 * call clear after a right one.
 */
#include "server/core/accounts/LoginThrottle.h"

#include <algorithm>
#include <iostream>

namespace server::accounts {

LoginThrottle::LoginThrottle(store::Store& store) : store_(store) {}

bool LoginThrottle::isLocked(const std::string& scope, long long now) {
  const auto rows = store_.query("SELECT locked_until FROM login_failures WHERE scope = ?1", {scope});
  // The end is exclusive: a lock until 1030 holds at 1029 and is over at 1030. A scope without a
  // row is not locked.
  return !rows.empty() && rows.front().integer(0) > now;
}

void LoginThrottle::noteFailure(const std::string& scope, long long now) {
  long long failures = 1;
  long long lockSeconds = 0;
  store_.transaction([&] {
    const auto rows = store_.query("SELECT failures, last_failure FROM login_failures WHERE scope = ?1", {scope});
    if (!rows.empty() && now - rows.front().integer(1) < kLoginFailureMemory) failures = rows.front().integer(0) + 1;
    // 1, 2, 4, ... seconds for the failures past the free ones.
    const long long past = failures - kFreeLoginFailures;
    // The sixth failure locks for 1 s, the eighth for 4 s, and the eleventh would give 32 s but is
    // cut to 30. The inner min bounds the shift, so a huge count cannot overflow it.
    if (past > 0) lockSeconds = std::min(1LL << std::min(past - 1, 20LL), kLongestLoginLock);
    store_.query(
        "INSERT INTO login_failures (scope, failures, last_failure, locked_until) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (scope) DO UPDATE SET failures = ?2, last_failure = ?3, locked_until = ?4",
        {scope, failures, now, now + lockSeconds});
  });
  if (lockSeconds > 0) {
    std::clog << "triad-server: log-ins of " << scope << " locked for " << lockSeconds << " s after " << failures
              << " failures" << std::endl;
  }
}

void LoginThrottle::clear(const std::string& scope) {
  store_.query("DELETE FROM login_failures WHERE scope = ?1", {scope});
}

}  // namespace server::accounts
