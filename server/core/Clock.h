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

}  // namespace server
