#pragma once
// The shared store: one PostgreSQL database that several server processes use at once.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/store/Migrations.h"
#include "server/store/PostgresConnection.h"
#include "server/store/Store.h"

namespace server::store {

// Each call takes a connection from a pool for as long as it runs (a transaction or a read:
// until it ends). Writes take turns across every process on the database, as SQLite's
// writers do: a transaction, and a writing statement outside one, first takes one lock of
// the database's, so what a transaction read stays true until it ends. Reads take no lock.
// A connection found lost is dropped with the idle ones, and the next call that needs one
// opens a new one.
class PostgresStore final : public Store {
 public:
  // connection: a libpq connection text or postgresql:// address; the password may come
  // from PGPASSWORD or the password file. poolSize: connections open at most. Applies, in
  // order, each migration not yet recorded. Throws StoreError when the database cannot be
  // reached or a migration fails; a failed migration leaves the database as it found it.
  PostgresStore(std::string connection, std::size_t poolSize,
                const std::vector<Migration>& migrations = store::migrations());
  ~PostgresStore() override;

  void transaction(const std::function<void()>& work) override;
  void read(const std::function<void()>& work) override;
  std::vector<Row> query(std::string_view sql, const std::vector<Value>& params = {}) override;
  int schemaVersion() override;

  // How long a call waits for a free connection before it is refused.
  static constexpr std::chrono::seconds kPoolWait{10};

 private:
  struct Held;
  class Lease;

  // What the calling thread holds of this store.
  Held& held();
  // Runs work in a transaction of its own: a writing one under the writers' lock, or a read.
  void runAlone(bool writing, const std::function<void()>& work);
  std::unique_ptr<PostgresConnection> take();
  void give(std::unique_ptr<PostgresConnection> connection);
  int recordedVersion(PostgresConnection& connection);
  void migrate(const std::vector<Migration>& migrations);

  const std::string connection_;
  const std::size_t poolSize_;
  const std::uint64_t id_;
  std::mutex poolMutex_;
  std::condition_variable poolFreed_;
  std::vector<std::unique_ptr<PostgresConnection>> idle_;
  std::size_t open_ = 0;
};

}  // namespace server::store
