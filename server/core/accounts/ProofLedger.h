#pragma once
// The log-in proofs already accepted, kept in the store so that every server process
// refuses a proof that any of them has taken.
#include <string>

#include "server/store/Store.h"

namespace server::accounts {

class ProofLedger {
 public:
  explicit ProofLedger(store::Store& store);

  // Records the user's proof until expiresAt; false when it is already recorded.
  bool takeOnce(long long userId, const std::string& proof, long long expiresAt, long long now);

 private:
  store::Store& store_;
};

}  // namespace server::accounts
