#include "server/store/PostgresStore.h"

#include <atomic>
#include <map>
#include <optional>

#include "server/store/PostgresDialect.h"

namespace server::store {
namespace {

// Numbers the stores of the process.
std::atomic<std::uint64_t> storesMade = 0;

// The lock every writer of the database takes: one per schema, so that databases shared
// by schemas keep apart.
constexpr std::string_view kTakeWriterLock = "SELECT pg_advisory_xact_lock(hashtext(coalesce(current_schema(), '')))";

std::int64_t unixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// The connection the calling thread's transaction or read runs on.
struct PostgresStore::Held {
  PostgresConnection* connection = nullptr;
  bool writing = false;
};

// A connection taken from the pool, given back (or dropped when lost) at the end.
class PostgresStore::Lease {
 public:
  explicit Lease(PostgresStore& store) : store_(store), connection_(store.take()) {}
  ~Lease() { store_.give(std::move(connection_)); }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  PostgresConnection& operator*() const { return *connection_; }

 private:
  PostgresStore& store_;
  std::unique_ptr<PostgresConnection> connection_;
};

PostgresStore::PostgresStore(std::string connection, std::size_t poolSize, const std::vector<Migration>& migrations)
    : connection_(std::move(connection)), poolSize_(poolSize < 1 ? 1 : poolSize), id_(++storesMade) {
  migrate(migrations);
}

PostgresStore::~PostgresStore() = default;

PostgresStore::Held& PostgresStore::held() {
  thread_local std::map<std::uint64_t, Held> byStore;
  return byStore[id_];
}

std::unique_ptr<PostgresConnection> PostgresStore::take() {
  std::unique_lock lock(poolMutex_);
  if (!poolFreed_.wait_for(lock, kPoolWait, [&] { return !idle_.empty() || open_ < poolSize_; })) {
    throw StoreError("postgresql: no free connection");
  }
  if (!idle_.empty()) {
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return connection;
  }
  ++open_;
  lock.unlock();
  try {
    return std::make_unique<PostgresConnection>(connection_);
  } catch (...) {
    lock.lock();
    --open_;
    poolFreed_.notify_one();
    throw;
  }
}

void PostgresStore::give(std::unique_ptr<PostgresConnection> connection) {
  std::lock_guard lock(poolMutex_);
  if (connection->broken()) {
    // The idle ones were most likely lost with it (the server restarted, the network went):
    // they go too, so the next calls connect anew instead of each failing in turn.
    open_ -= 1 + idle_.size();
    idle_.clear();
  } else {
    idle_.push_back(std::move(connection));
  }
  poolFreed_.notify_all();
}

void PostgresStore::transaction(const std::function<void()>& work) {
  Held& held = this->held();
  if (held.connection != nullptr) {
    if (!held.writing) throw StoreError("transaction: inside a read");
    // Joins the transaction under way, which ends with it.
    work();
    return;
  }
  runAlone(true, work);
}

void PostgresStore::read(const std::function<void()>& work) {
  if (held().connection != nullptr) {
    work();
    return;
  }
  runAlone(false, work);
}

void PostgresStore::runAlone(bool writing, const std::function<void()>& work) {
  Held& held = this->held();
  // A read sees one snapshot for every query, and the server refuses its writes.
  const char* const begin = writing ? "BEGIN" : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
  std::optional<Lease> lease;
  for (bool retried = false;; retried = true) {
    lease.emplace(*this);
    try {
      (**lease).execute(begin);
      break;
    } catch (const StoreError&) {
      // Nothing has run yet: a connection found lost here is worth one new one.
      if (retried || !(**lease).broken()) throw;
      lease.reset();
    }
  }
  PostgresConnection& connection = **lease;
  struct Release {
    Held& held;
    ~Release() { held = Held{}; }
  } release{held};
  try {
    if (writing) connection.query(kTakeWriterLock, {});
    held = Held{&connection, writing};
    work();
    connection.commit();
  } catch (...) {
    if (!connection.broken()) {
      try {
        connection.execute("ROLLBACK");
      } catch (const StoreError&) {
        // The connection has just been lost: the server drops the transaction itself.
      }
    }
    throw;
  }
}

std::vector<Row> PostgresStore::query(std::string_view sql, const std::vector<Value>& params) {
  const Held& held = this->held();
  if (held.connection != nullptr) {
    if (!held.writing && !onlyReads(sql)) throw StoreError("query: a write inside a read");
    return held.connection->query(sql, params);
  }
  if (!onlyReads(sql)) {
    std::vector<Row> rows;
    transaction([&] { rows = query(sql, params); });
    return rows;
  }
  Lease lease(*this);
  return (*lease).query(sql, params);
}

int PostgresStore::recordedVersion(PostgresConnection& connection) {
  if (connection.query("SELECT to_regclass('schema_version') IS NOT NULL", {}).at(0).integer(0) == 0) return 0;
  return static_cast<int>(connection.query("SELECT coalesce(max(version), 0) FROM schema_version", {}).at(0).integer(0));
}

int PostgresStore::schemaVersion() {
  if (PostgresConnection* own = held().connection) return recordedVersion(*own);
  Lease lease(*this);
  return recordedVersion(*lease);
}

void PostgresStore::migrate(const std::vector<Migration>& migrations) {
  for (const Migration& migration : migrations) {
    // The version is read under the writers' lock, so two processes starting together
    // cannot both apply the same migration.
    transaction([&] {
      PostgresConnection& connection = *held().connection;
      if (recordedVersion(connection) >= migration.version) return;
      connection.execute(postgresSchema(migration.sql));
      connection.query("INSERT INTO schema_version (version, applied_at) VALUES (?1, ?2)",
                       {std::int64_t{migration.version}, unixNow()});
    });
  }
}

}  // namespace server::store
