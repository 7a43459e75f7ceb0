#pragma once
// The embedded store: one SQLite database file in WAL mode.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "server/store/Migrations.h"
#include "server/store/Store.h"

namespace server::store {

// The database file of a data folder.
inline std::filesystem::path databaseFile(const std::filesystem::path& dataDir) {
  return dataDir / "triad-server.sqlite3";
}

// Each thread reads through a connection of its own, so reads run side by side; writes
// (transactions and writing statements) take turns within the process, and SQLite's locks
// order them with other processes.
class SqliteStore final : public Store {
 public:
  // Opens the file (creating it) and applies, in order, each migration not yet recorded.
  // Throws StoreError when the file cannot be opened or a migration fails; a failed
  // migration leaves the database as the one before it left it.
  explicit SqliteStore(const std::filesystem::path& file,
                       const std::vector<Migration>& migrations = store::migrations());
  ~SqliteStore() override;

  void transaction(const std::function<void()>& work) override;
  void read(const std::function<void()>& work) override;
  std::vector<Row> query(std::string_view sql, const std::vector<Value>& params = {}) override;
  int schemaVersion() override;

 private:
  class Connection;

  // The calling thread's connection, opened at its first use.
  Connection& connection();
  void migrate(const std::vector<Migration>& migrations);

  const std::filesystem::path file_;
  // Tells this store apart from any other in the threads' memory of their connection.
  const std::uint64_t id_;
  std::mutex connectionsMutex_;
  std::map<std::thread::id, std::unique_ptr<Connection>> connections_;
  // Held by a transaction and by a writing statement outside one; recursive so that the
  // work of a transaction can write.
  std::recursive_mutex writer_;
};

}  // namespace server::store
