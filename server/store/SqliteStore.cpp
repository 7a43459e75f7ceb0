#include "server/store/SqliteStore.h"

#include <chrono>

#include "server/store/Statement.h"

namespace server::store {
namespace {

// How long a writer waits for another connection's lock before giving up.
constexpr int kBusyTimeoutMs = 5000;

std::int64_t unixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, const std::vector<Migration>& migrations) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);
  if (code != SQLITE_OK) {
    throw StoreError(file.string() + ": " + (raw != nullptr ? sqlite3_errmsg(raw) : "cannot open"));
  }
  sqlite3_extended_result_codes(raw, 1);
  {
    Statement journal(raw, "PRAGMA journal_mode = WAL");
    if (!journal.step() || journal.text(0) != "wal") throw StoreError(file.string() + ": WAL mode is not available");
  }
  Statement(raw, "PRAGMA busy_timeout = " + std::to_string(kBusyTimeoutMs)).run();
  Statement(raw, "PRAGMA foreign_keys = ON").run();
  migrate(migrations);
}

void SqliteStore::execute(std::string_view sql) {
  while (!sql.empty()) {
    std::string_view rest;
    Statement statement(db_.get(), sql, &rest);
    if (!statement.empty()) statement.run();
    sql = rest;
  }
}

void SqliteStore::transaction(const std::function<void()>& work) {
  std::lock_guard lock(mutex_);
  if (transactionDepth_ > 0) {
    // Joins the transaction under way, which ends with it.
    work();
    return;
  }
  // IMMEDIATE takes the write lock at the start, so two writers never deadlock on upgrading.
  execute("BEGIN IMMEDIATE");
  ++transactionDepth_;
  try {
    work();
    --transactionDepth_;
    execute("COMMIT");
  } catch (...) {
    transactionDepth_ = 0;
    // A failed statement may already have ended the transaction on its own.
    if (sqlite3_get_autocommit(db_.get()) == 0) execute("ROLLBACK");
    throw;
  }
}

std::vector<Row> SqliteStore::query(std::string_view sql, const std::vector<Value>& params) {
  std::lock_guard lock(mutex_);
  Statement statement(db_.get(), sql);
  if (statement.empty()) throw StoreError("query: no statement");
  for (std::size_t i = 0; i < params.size(); ++i) statement.bind(static_cast<int>(i + 1), params[i]);
  std::vector<Row> rows;
  while (statement.step()) rows.push_back(statement.row());
  return rows;
}

int SqliteStore::recordedVersion() {
  Statement exists(db_.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'");
  if (!exists.step() || exists.integer(0) == 0) return 0;
  Statement latest(db_.get(), "SELECT coalesce(max(version), 0) FROM schema_version");
  return latest.step() ? static_cast<int>(latest.integer(0)) : 0;
}

int SqliteStore::schemaVersion() {
  std::lock_guard lock(mutex_);
  return recordedVersion();
}

void SqliteStore::migrate(const std::vector<Migration>& migrations) {
  for (const Migration& migration : migrations) {
    // The version is read inside the transaction, so two processes starting together
    // cannot both apply the same migration.
    transaction([&] {
      if (recordedVersion() >= migration.version) return;
      execute(migration.sql);
      Statement(db_.get(), "INSERT INTO schema_version (version, applied_at) VALUES (?1, ?2)")
          .bind(1, migration.version)
          .bind(2, unixNow())
          .run();
    });
  }
}

}  // namespace server::store
