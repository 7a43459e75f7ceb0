#pragma once
// The embedded store: one SQLite database file in WAL mode.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "server/store/Migrations.h"
#include "server/store/Store.h"

namespace server::store {

// The database file of a data folder.
inline std::filesystem::path databaseFile(const std::filesystem::path& dataDir) {
  return dataDir / "triad-server.sqlite3";
}

class SqliteStore final : public Store {
 public:
  // Opens the file (creating it) and applies, in order, each migration not yet recorded.
  // Throws StoreError when the file cannot be opened or a migration fails; a failed
  // migration leaves the database as the one before it left it.
  explicit SqliteStore(const std::filesystem::path& file,
                       const std::vector<Migration>& migrations = store::migrations());

  void transaction(const std::function<void()>& work) override;
  std::vector<Row> query(std::string_view sql, const std::vector<Value>& params = {}) override;
  int schemaVersion() override;

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };

  void execute(std::string_view sql);  // every statement of the text, in order
  int recordedVersion();
  void migrate(const std::vector<Migration>& migrations);

  std::unique_ptr<sqlite3, Closer> db_;
  int transactionDepth_ = 0;  // guarded by mutex_
  // One connection serves every request thread, one transaction at a time; recursive so
  // that the queries of a transaction's work pass while other threads wait.
  std::recursive_mutex mutex_;
};

}  // namespace server::store
