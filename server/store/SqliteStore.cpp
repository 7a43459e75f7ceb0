#include "server/store/SqliteStore.h"

#include <atomic>
#include <chrono>

#include "server/store/Statement.h"

namespace server::store {
namespace {

// How long a writer waits for another connection's lock before giving up.
constexpr int kBusyTimeoutMs = 5000;
// Prepared statements kept at most by a connection.
constexpr std::size_t kMostKeptStatements = 512;
// Numbers the stores of the process.
std::atomic<std::uint64_t> storesMade = 0;

std::int64_t unixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// One SQLite connection and the statements prepared on it.
class SqliteStore::Connection {
 public:
  explicit Connection(const std::filesystem::path& file) {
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
  }

  sqlite3* db() const { return db_.get(); }

  // Every statement of the text, in order.
  void execute(std::string_view sql) {
    while (!sql.empty()) {
      std::string_view rest;
      Statement statement(db(), sql, &rest);
      if (!statement.empty()) statement.run();
      sql = rest;
    }
  }

  // The statement of sql, prepared at its first use and kept.
  Statement& prepared(std::string_view sql) {
    auto kept = statements_.find(sql);
    if (kept != statements_.end()) return *kept->second;
    // The texts are the code's own, so few; the bound keeps a mistake from growing without end.
    if (statements_.size() >= kMostKeptStatements) statements_.clear();
    auto statement = std::make_unique<Statement>(db(), sql, nullptr, true);
    if (statement->empty()) throw StoreError("query: no statement");
    return *statements_.emplace(std::string(sql), std::move(statement)).first->second;
  }

  // A statement without values, such as BEGIN or COMMIT, from the kept ones.
  void runKept(std::string_view sql) {
    Statement& statement = prepared(sql);
    struct Reset {
      Statement& statement;
      ~Reset() { statement.reset(); }
    } reset{statement};
    statement.run();
  }

  int recordedVersion() {
    Statement exists(db(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'");
    if (!exists.step() || exists.integer(0) == 0) return 0;
    Statement latest(db(), "SELECT coalesce(max(version), 0) FROM schema_version");
    return latest.step() ? static_cast<int>(latest.integer(0)) : 0;
  }

  int transactionDepth = 0;
  int readDepth = 0;

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  std::unique_ptr<sqlite3, Closer> db_;
  // After db_, so that they are finalized before it closes.
  std::map<std::string, std::unique_ptr<Statement>, std::less<>> statements_;
};

// Each connection is used by one thread only, so SQLite need not lock it; and no one reads
// its memory statistics, whose upkeep takes a lock shared by every thread. Set once, before
// SQLite starts; when it already has, it goes on as it was.
void configureSqlite() {
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)configured;
}

SqliteStore::SqliteStore(const std::filesystem::path& file, const std::vector<Migration>& migrations)
    : file_((configureSqlite(), file)), id_(++storesMade) {
  migrate(migrations);
}

SqliteStore::~SqliteStore() = default;

SqliteStore::Connection& SqliteStore::connection() {
  thread_local std::uint64_t cachedStore = 0;
  thread_local Connection* cached = nullptr;
  if (cachedStore == id_) return *cached;
  std::lock_guard lock(connectionsMutex_);
  // A thread that has ended leaves its connection to the next thread given the same id.
  std::unique_ptr<Connection>& mine = connections_[std::this_thread::get_id()];
  if (!mine) mine = std::make_unique<Connection>(file_);
  cachedStore = id_;
  cached = mine.get();
  return *mine;
}

void SqliteStore::transaction(const std::function<void()>& work) {
  Connection& connection = this->connection();
  if (connection.readDepth > 0) throw StoreError("transaction: inside a read");
  if (connection.transactionDepth > 0) {
    // Joins the transaction under way, which ends with it.
    work();
    return;
  }
  std::lock_guard lock(writer_);
  // IMMEDIATE takes the write lock at the start, so two writers never deadlock on upgrading.
  connection.runKept("BEGIN IMMEDIATE");
  ++connection.transactionDepth;
  try {
    work();
    --connection.transactionDepth;
    connection.runKept("COMMIT");
  } catch (...) {
    connection.transactionDepth = 0;
    // A failed statement may already have ended the transaction on its own.
    if (sqlite3_get_autocommit(connection.db()) == 0) connection.execute("ROLLBACK");
    throw;
  }
}

void SqliteStore::read(const std::function<void()>& work) {
  Connection& connection = this->connection();
  if (connection.transactionDepth > 0 || connection.readDepth > 0) {
    work();
    return;
  }
  // A deferred transaction that only reads: it takes no write lock and waits for no writer.
  connection.runKept("BEGIN DEFERRED");
  ++connection.readDepth;
  try {
    work();
  } catch (...) {
    connection.readDepth = 0;
    if (sqlite3_get_autocommit(connection.db()) == 0) connection.execute("ROLLBACK");
    throw;
  }
  --connection.readDepth;
  connection.runKept("COMMIT");
}

std::vector<Row> SqliteStore::query(std::string_view sql, const std::vector<Value>& params) {
  Connection& connection = this->connection();
  Statement& statement = connection.prepared(sql);
  if (connection.readDepth > 0 && !statement.readOnly()) throw StoreError("query: a write inside a read");
  std::unique_lock writing(writer_, std::defer_lock);
  if (connection.transactionDepth == 0 && !statement.readOnly()) writing.lock();
  // Reset however the query ends, so the statement holds no snapshot and no old binding.
  struct Reset {
    Statement& statement;
    ~Reset() { statement.reset(); }
  } reset{statement};
  for (std::size_t i = 0; i < params.size(); ++i) statement.bind(static_cast<int>(i + 1), params[i]);
  std::vector<Row> rows;
  while (statement.step()) rows.push_back(statement.row());
  return rows;
}

int SqliteStore::schemaVersion() { return connection().recordedVersion(); }

void SqliteStore::migrate(const std::vector<Migration>& migrations) {
  for (const Migration& migration : migrations) {
    // The version is read inside the transaction, so two processes starting together
    // cannot both apply the same migration.
    transaction([&] {
      Connection& connection = this->connection();
      if (connection.recordedVersion() >= migration.version) return;
      connection.execute(migration.sql);
      Statement(connection.db(), "INSERT INTO schema_version (version, applied_at) VALUES (?1, ?2)")
          .bind(1, migration.version)
          .bind(2, unixNow())
          .run();
    });
  }
}

}  // namespace server::store
