#include "server/store/SqliteStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "server/store/Statement.h"

namespace {

using server::store::Migration;
using server::store::SqliteStore;
using server::store::Statement;
using server::store::StoreError;

// A second connection, to look at the file the way another process would.
class Peek {
 public:
  explicit Peek(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    db_.reset(raw);
  }
  long long number(const std::string& sql) {
    Statement statement(db_.get(), sql);
    return statement.step() ? statement.integer(0) : -1;
  }
  std::string text(const std::string& sql) {
    Statement statement(db_.get(), sql);
    return statement.step() ? statement.text(0) : "";
  }

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  std::unique_ptr<sqlite3, Closer> db_;
};

const Migration kVersionTable = server::store::migrations().front();
const Migration kNotes{2, "CREATE TABLE note (id INTEGER PRIMARY KEY, body TEXT NOT NULL);"
                          "INSERT INTO note (body) VALUES ('first');"};
const Migration kTags{3, "CREATE TABLE tag (name TEXT PRIMARY KEY); INSERT INTO tag VALUES ('a'), ('b');"};
// Fails on its last statement, after its first has created a table, only because foreign keys are enforced.
const Migration kOrphan{3, "CREATE TABLE parent (id INTEGER PRIMARY KEY);"
                           "CREATE TABLE child (parent INTEGER NOT NULL REFERENCES parent (id));"
                           "INSERT INTO child VALUES (7);"};

TEST(SqliteStore, AppliesTheMigrationsOnceInWalMode) {
  TempDir dir;
  const auto file = dir.path() / "store.sqlite3";
  {
    SqliteStore store(file);
    EXPECT_EQ(store.schemaVersion(), server::store::migrations().back().version);
  }
  SqliteStore reopened(file);
  EXPECT_EQ(reopened.schemaVersion(), server::store::migrations().back().version);
  Peek peek(file);
  EXPECT_EQ(peek.text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(peek.number("SELECT count(*) FROM schema_version"),
            static_cast<long long>(server::store::migrations().size()));
}

TEST(SqliteStore, ReopeningAppliesOnlyNewMigrations) {
  TempDir dir;
  const auto file = dir.path() / "store.sqlite3";
  const std::vector<std::vector<Migration>> opens{
      {kVersionTable, kNotes},
      {kVersionTable, kNotes},
      {kVersionTable, kNotes, kTags},
      {kVersionTable, kNotes, kTags},
  };
  const int expectedVersions[] = {2, 2, 3, 3};
  for (std::size_t i = 0; i < opens.size(); ++i) {
    SCOPED_TRACE("open " + std::to_string(i + 1));
    SqliteStore store(file, opens[i]);
    EXPECT_EQ(store.schemaVersion(), expectedVersions[i]);
    Peek peek(file);
    EXPECT_EQ(peek.number("SELECT count(*) FROM note"), 1);
    EXPECT_EQ(peek.number("SELECT count(*) FROM schema_version"), expectedVersions[i]);
    if (expectedVersions[i] == 3) {
      EXPECT_EQ(peek.number("SELECT count(*) FROM tag"), 2);
    }
  }
}

TEST(SqliteStore, AFailedMigrationLeavesNoTrace) {
  TempDir dir;
  const auto file = dir.path() / "store.sqlite3";
  { SqliteStore first(file, {kVersionTable, kNotes}); }
  EXPECT_THROW(SqliteStore failing(file, {kVersionTable, kNotes, kOrphan}), StoreError);
  SqliteStore store(file, {kVersionTable, kNotes});
  EXPECT_EQ(store.schemaVersion(), 2);
  Peek peek(file);
  EXPECT_EQ(peek.number("SELECT count(*) FROM sqlite_master WHERE name IN ('parent', 'child')"), 0);
}

TEST(SqliteStore, AThrowingTransactionEndsAndTheStoreStaysUsable) {
  TempDir dir;
  const auto file = dir.path() / "store.sqlite3";
  SqliteStore store(file, {kVersionTable, kNotes});
  EXPECT_THROW(store.transaction([] { throw std::runtime_error("refused"); }), std::runtime_error);
  // A transaction left open would make the next BEGIN fail.
  EXPECT_NO_THROW(store.transaction([] {}));
  EXPECT_EQ(store.schemaVersion(), 2);
}

TEST(SqliteStore, RefusesAFileThatIsNotADatabase) {
  TempDir dir;
  const auto file = dir.path() / "store.sqlite3";
  std::ofstream(file) << std::string(4096, 'x');
  EXPECT_THROW(SqliteStore store(file), StoreError);
}

}  // namespace

namespace {

// A read sees one snapshot: a write committed by another thread meanwhile shows only after it.
TEST(SqliteStore, AReadSeesOneSnapshotAndRefusesWrites) {
  TempDir dir;
  SqliteStore store(dir.path() / "store.sqlite3", {kVersionTable, kNotes});
  const auto count = [&] { return store.query("SELECT count(*) FROM note").front().integer(0); };
  long long before = 0, during = 0;
  store.read([&] {
    before = count();
    std::thread([&] { store.query("INSERT INTO note (body) VALUES ('second')"); }).join();
    during = count();
  });
  EXPECT_EQ(before, 1);
  EXPECT_EQ(during, 1);
  EXPECT_EQ(count(), 2);

  EXPECT_THROW(store.read([&] { store.query("INSERT INTO note (body) VALUES ('third')"); }), StoreError);
  EXPECT_THROW(store.read([&] { store.transaction([] {}); }), StoreError);
  EXPECT_EQ(count(), 2);
  // Inside a transaction a read is part of it, and sees its writes.
  store.transaction([&] {
    store.query("INSERT INTO note (body) VALUES ('fourth')");
    store.read([&] { EXPECT_EQ(count(), 3); });
  });
  EXPECT_EQ(count(), 3);
}

// Reads of several threads run side by side while one thread's transaction is under way,
// and see none of it until it ends.
TEST(SqliteStore, ReadsOfOtherThreadsDoNotWaitForATransaction) {
  TempDir dir;
  SqliteStore store(dir.path() / "store.sqlite3", {kVersionTable, kNotes});
  store.transaction([&] {
    store.query("INSERT INTO note (body) VALUES ('pending')");
    std::vector<std::thread> readers;
    std::atomic<int> seen = 0;
    for (int i = 0; i < 4; ++i) {
      readers.emplace_back([&] { seen += static_cast<int>(store.query("SELECT count(*) FROM note").front().integer(0)); });
    }
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(seen, 4);
  });
  EXPECT_EQ(store.query("SELECT count(*) FROM note").front().integer(0), 2);
}

}  // namespace
