#pragma once
// The time every rule reads, in Unix seconds; tests pass a clock they move by hand.
#include <chrono>
#include <functional>

namespace server {

using Clock = std::function<long long()>;

inline long long systemUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A clock that runs rate times as fast as base from the moment it is made.
inline Clock scaledClock(Clock base, long long rate) {
  if (rate == 1) return base;
  const long long origin = base();
  return [base = std::move(base), origin, rate] { return origin + (base() - origin) * rate; };
}

}  // namespace server
