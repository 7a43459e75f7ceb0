/*
 * Spends a proof by inserting a row for it; the insert returns a row only when the proof was not
 * there yet.
 */
#include "server/core/accounts/ProofLedger.h"

namespace server::accounts {

ProofLedger::ProofLedger(store::Store& store) : store_(store) {}

bool ProofLedger::takeOnce(long long userId, const std::string& proof, long long expiresAt, long long now) {
  bool taken = false;
  store_.transaction([&] {
    // Expired rows are cleared on each call, which keeps the table small. A row expiring exactly
    // now still stays.
    store_.query("DELETE FROM login_proofs WHERE expires_at < ?1", {now});
    taken = !store_
                 .query("INSERT INTO login_proofs (id_user, proof, expires_at) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT DO NOTHING RETURNING id_user",
                        {userId, proof, expiresAt})
                 .empty();
  });
  return taken;
}

}  // namespace server::accounts
