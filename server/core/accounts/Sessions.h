#pragma once
// Session keys: 256 random bits handed to the player once, kept only as their SHA-256, each
// bound to one user and ending when unused for the session lifetime.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/Clock.h"
#include "server/core/PlayerId.h"
#include "server/store/Store.h"

namespace server::accounts {

class Sessions {
 public:
  // lifetimeSeconds: how long a key lives after its last use.
  Sessions(store::Store& store, Clock clock, long long lifetimeSeconds);

  // A new key for the player, as 64 lower-case hex digits.
  std::string open(PlayerId player);

  // The player a key belongs to, or nothing for a key that is unknown or has expired. Using a
  // key moves its end, at most once a minute so that reads stay reads.
  std::optional<PlayerId> userOf(std::string_view key);

  // Runs work with the key's player, on one snapshot with the key's check when the key's end
  // needs no moving; false, without running it, for a key userOf refuses. Work only reads;
  // not to be called inside a read of the store.
  bool readAs(std::string_view key, const std::function<void(PlayerId)>& work);

  // Ends every session of the player but the one of keptKey.
  void endAllBut(PlayerId player, std::string_view keptKey);

 private:
  // userOf for a key already known to be well formed, by its digest.
  std::optional<PlayerId> settle(const std::string& hash, long long now);

  store::Store& store_;
  Clock clock_;
  long long lifetime_;
};

}  // namespace server::accounts
