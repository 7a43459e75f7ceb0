// What every store promises its users, on SQLite and on PostgreSQL alike.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "TestStore.h"
#include "server/store/Migrations.h"
#include "server/store/PostgresConnection.h"
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

namespace {

using server::store::Row;
using server::store::StoreError;
using server::store::Value;

// A second store on the same database, as another server process opens it.
std::unique_ptr<server::store::Store> openAgain(const TestStore& store, const TempDir& dir) {
  // In the PostgreSQL half the address carries the test's schema as its search_path, so this store
  // reaches the same tables. For SQLite the address is empty and the shared database file under
  // dir takes its place.
  if (TestStore::onPostgres()) return std::make_unique<server::store::PostgresStore>(store.address(), 4);
  return std::make_unique<server::store::SqliteStore>(server::store::databaseFile(dir.path()));
}

// Returns -1 for a scope without a row, which keeps "never written or rolled back" apart from the
// count 0 that addFailure stores.
long long failures(server::store::Store& store, const std::string& scope) {
  const auto rows = store.query("SELECT failures FROM login_failures WHERE scope = ?1", {scope});
  return rows.empty() ? -1 : rows.front().integer(0);
}

// A scope that conflicts with an existing row is left as it is, so a repeated call neither fails
// nor resets the count.
void addFailure(server::store::Store& store, const std::string& scope) {
  store.query("INSERT INTO login_failures (scope, failures, last_failure, locked_until) VALUES (?1, 0, 0, 0) "
              "ON CONFLICT DO NOTHING",
              {scope});
}

TEST(Store, AppliesEveryMigrationOnce) {
  TempDir dir;
  TestStore store(dir.path());
  const int last = server::store::migrations().back().version;
  EXPECT_EQ(store.schemaVersion(), last);
  // The second store opens a database that is already at the last version. A migration recorded
  // again would make schema_version hold more rows than there are migrations.
  const auto again = openAgain(store, dir);
  EXPECT_EQ(again->schemaVersion(), last);
  EXPECT_EQ(store.query("SELECT count(*) FROM schema_version").front().integer(0),
            static_cast<long long>(server::store::migrations().size()));
}

TEST(Store, ValuesComeBackAsTheyWereBound) {
  TempDir dir;
  TestStore store(dir.path());
  // A quote, a placeholder lookalike, a comment marker and a two-byte UTF-8 letter: each would
  // come back changed, or break the statement, if values were pasted into the SQL text.
  const std::string awkward = "it's ?1 \"quoted\" -- not a comment; \xc3\xa9";
  // The time 1 << 40 is 1099511627776, too large for 32 bits, so a narrowed parameter or column
  // would show below.
  const auto id = store.query("INSERT INTO users (name, name_key, password_digest, register_time) "
                              "VALUES (?1, ?2, ?3, ?4) RETURNING id_user",
                              {awkward, std::string("k"), std::string("d"), std::int64_t{1} << 40});
  ASSERT_EQ(id.size(), 1u);
  const auto second = store.query("INSERT INTO users (name, name_key, password_digest, register_time) "
                                  "VALUES ('b', 'b', 'd', 0) RETURNING id_user");
  EXPECT_GT(second.at(0).integer(0), id.front().integer(0)) << "the store numbers new rows";
  // The join condition 1 = 0 matches no clan, so c.bio is null while the user's row stays. The
  // window functions run after WHERE: the count is 1 although two users exist. PostgreSQL returns
  // sums of integer columns in a wider type, which integer() must read as well.
  const Row row = store.query("SELECT u.name, u.register_time, c.bio, '?2', count(*) OVER (), sum(u.xp) OVER () "
                              "FROM users u LEFT JOIN clans c ON 1 = 0 WHERE u.id_user = ?1",
                              {id.front().integer(0)})
                      .at(0);
  EXPECT_EQ(row.text(0), awkward);
  EXPECT_EQ(row.integer(1), std::int64_t{1} << 40);
  EXPECT_TRUE(row.isNull(2));
  EXPECT_EQ(row.text(3), "?2") << "a quoted text is no placeholder";
  EXPECT_EQ(row.integer(4), 1);
  EXPECT_EQ(row.integer(5), 0);
  // In SQL, name = NULL is not true for any row, so a bound null has to give an empty result and
  // not an error.
  EXPECT_EQ(store.query("SELECT id_user FROM users WHERE name = ?1", {nullptr}).size(), 0u);
}

TEST(Store, AThrowingTransactionLeavesNothingAndTheStoreGoesOn) {
  TempDir dir;
  TestStore store(dir.path());
  EXPECT_THROW(store.transaction([&] {
    // The insert goes through the same store object and so belongs to the open transaction; the
    // exception must undo it and still reach the caller.
    addFailure(store, "a");
    throw std::runtime_error("refused");
  }),
               std::runtime_error);
  EXPECT_EQ(failures(store, "a"), -1);
  // A failing statement ends its transaction with nothing kept.
  EXPECT_THROW(store.transaction([&] {
    // This row is written successfully before the next statement is refused, so finding it
    // afterwards would mean that half a transaction was kept.
    addFailure(store, "b");
    store.query("INSERT INTO login_failures (scope) VALUES ('c')");
  }),
               StoreError);
  EXPECT_EQ(failures(store, "b"), -1);
  // A normal commit after both failures shows that neither left a transaction open or aborted on
  // the store.
  store.transaction([&] { addFailure(store, "d"); });
  EXPECT_EQ(failures(store, "d"), 0);
}

TEST(Store, AReadSeesOneSnapshotAndRefusesWrites) {
  TempDir dir;
  TestStore store(dir.path());
  addFailure(store, "first");
  const auto count = [&] { return store.query("SELECT count(*) FROM login_failures").front().integer(0); };
  long long before = 0, during = 0;
  store.read([&] {
    before = count();
    // The write needs a thread of its own, because on this one it would count as part of the read
    // and be refused. The join ensures that it has finished before the second count, so during ==
    // 1 can only come from the snapshot.
    std::thread([&] { addFailure(store, "second"); }).join();
    during = count();
  });
  EXPECT_EQ(before, 1);
  EXPECT_EQ(during, 1);
  EXPECT_EQ(count(), 2);
  EXPECT_THROW(store.read([&] { addFailure(store, "third"); }), StoreError);
  // Opening a transaction inside a read is refused even when its work does nothing.
  EXPECT_THROW(store.read([&] { store.transaction([] {}); }), StoreError);
  EXPECT_EQ(count(), 2);
  store.transaction([&] {
    addFailure(store, "fourth");
    // The reverse nesting is allowed, and the read sees the transaction's own uncommitted row:
    // "first", "second" and "fourth" make 3, as "third" was refused.
    store.read([&] { EXPECT_EQ(count(), 3); });
  });
}

// Two stores on one database (two server processes), each with threads that read a count
// and write it back one higher in a transaction: no increment is lost.
TEST(Store, TransactionsOfTwoStoresNeverLoseAWrite) {
  TempDir dir;
  TestStore store(dir.path());
  const auto other = openAgain(store, dir);
  addFailure(store, "counter");
  constexpr int kThreads = 4, kEach = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    server::store::Store& mine = t % 2 == 0 ? static_cast<server::store::Store&>(store) : *other;
    threads.emplace_back([&mine] {
      for (int i = 0; i < kEach; ++i) {
        mine.transaction([&] {
          // Read and write must share one transaction. If two threads both saw 10 and both wrote
          // 11, one increment would vanish and the total would stay below 4 * 25 = 100. Contention
          // must also be settled inside transaction(), since an exception leaving a thread's
          // function ends the whole program.
          const long long seen = failures(mine, "counter");
          mine.query("UPDATE login_failures SET failures = ?1 WHERE scope = 'counter'", {seen + 1});
        });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures(store, "counter"), kThreads * kEach);
}

// A connection the database drops gives one refusal, and the next call connects anew.
TEST(Store, ALostConnectionIsRefusedAndReconnected) {
  if (!TestStore::onPostgres()) GTEST_SKIP() << "an SQLite file has no connection to lose";
  TempDir dir;
  TestStore store(dir.path());
  // The call runs on the connection the pool just gave back, so the next one takes it again.
  const long long backend = store.query("SELECT pg_backend_pid()").front().integer(0);
  // A connection outside the store's pool, so ending the backend does not cut off the statement
  // that asks for it.
  server::store::PostgresConnection admin(std::getenv("TRIAD_TEST_POSTGRESQL"));
  admin.query("SELECT pg_terminate_backend(?1::integer)", {backend});
  bool refused = false;
  // Termination is only signalled, and the old backend may still answer for a moment, so this
  // polls up to 50 times with 20 ms between. An answer from another backend means that the loss
  // passed without a refusal; the loop then stops with refused still false and the test fails.
  for (int attempt = 0; attempt < 50 && !refused; ++attempt) {
    try {
      if (store.query("SELECT pg_backend_pid()").front().integer(0) != backend) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } catch (const StoreError&) {
      refused = true;
    }
  }
  EXPECT_TRUE(refused);
  EXPECT_NE(store.query("SELECT pg_backend_pid()").front().integer(0), backend);
  addFailure(store, "after");
  EXPECT_EQ(failures(store, "after"), 0);
}

}  // namespace

namespace {

// However many threads ask at once, a PostgreSQL store keeps to its pool's connections.
TEST(Store, KeepsToItsPoolOfConnections) {
  if (!TestStore::onPostgres()) GTEST_SKIP() << "an SQLite store has a connection per thread, not a pool";
  TempDir dir;
  TestStore first(dir.path());
  // This store has its own pool of two on the first store's schema; connections of the first store
  // are not counted.
  server::store::PostgresStore store(first.address(), 2);
  std::mutex mutex;
  std::set<long long> backends;
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 10; ++i) {
        store.read([&] {
          const long long backend = store.query("SELECT pg_backend_pid()").front().integer(0);
          // Sleeping inside the read keeps its connection taken, so the six threads really compete
          // for the two. The mutex is locked only afterwards, as holding it during the sleep would
          // make the reads take turns.
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          std::lock_guard lock(mutex);
          backends.insert(backend);
        });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // An upper bound only, since nothing obliges the pool to open its second connection.
  EXPECT_LE(backends.size(), 2u);
}

}  // namespace

namespace {

// A migration that fails halfway leaves the PostgreSQL schema as the one before it left it.
TEST(Store, AFailedPostgresMigrationLeavesNoTrace) {
  if (!TestStore::onPostgres()) GTEST_SKIP() << "SqliteStore.AFailedMigrationLeavesNoTrace is SQLite's";
  const server::store::Migration versions = server::store::migrations().front();
  // The insert names no id, and PostgreSQL does not number a plain INTEGER PRIMARY KEY by itself,
  // so this migration relies on the store for that.
  const server::store::Migration notes{2, "CREATE TABLE note (id INTEGER PRIMARY KEY, body TEXT NOT NULL);"
                                          "INSERT INTO note (body) VALUES ('first');"};
  // No parent has id 7, so the foreign key refuses the last statement after both tables have been
  // created.
  const server::store::Migration orphan{3, "CREATE TABLE parent (id INTEGER PRIMARY KEY);"
                                           "CREATE TABLE child (parent INTEGER NOT NULL REFERENCES parent (id));"
                                           "INSERT INTO child VALUES (7);"};
  // The schema is made directly because a TestStore would already apply the full list of
  // migrations to it.
  const std::string schema = freshSchema();
  const std::string address = postgresAddressOf(schema);
  { server::store::PostgresStore first(address, 1, {versions, notes}); }
  EXPECT_THROW(server::store::PostgresStore failing(address, 1, {versions, notes, orphan}), StoreError);
  // Reopening with the two good migrations must find version 2 and run nothing again; a second run
  // of the notes could not leave exactly one row.
  server::store::PostgresStore store(address, 1, {versions, notes});
  EXPECT_EQ(store.schemaVersion(), 2);
  EXPECT_EQ(store.query("SELECT count(*) FROM note").front().integer(0), 1);
  // to_regclass gives NULL for a table that does not exist, and the boolean result is read as the
  // integer 1.
  EXPECT_EQ(store.query("SELECT to_regclass('parent') IS NULL AND to_regclass('child') IS NULL").front().integer(0), 1);
  dropSchema(schema);
}

}  // namespace
