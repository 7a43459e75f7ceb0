/*
 * Picks the database behind the store from the address alone: SQLite when it is empty, PostgreSQL
 * for its two URL prefixes, StoreError for anything else.
 */
#include "server/store/OpenStore.h"

#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

namespace server::store {

bool isPostgresAddress(const std::string& address) {
  // Searching backwards from position 0 can match only at the start, so this tests a prefix; case
  // counts.
  return address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0;
}

std::unique_ptr<Store> openStore(const std::string& address, const std::filesystem::path& dataDir, std::size_t poolSize) {
  if (address.empty()) return std::make_unique<SqliteStore>(databaseFile(dataDir));
  if (!isPostgresAddress(address)) throw StoreError("not a postgresql:// address");
  return std::make_unique<PostgresStore>(address, poolSize);
}

}  // namespace server::store
