#pragma once
// The store a server test runs on. The suite runs twice: on SQLite, a file in the test's
// folder; and, with TRIAD_TEST_STORE=postgresql, on a fresh schema of the PostgreSQL
// database that TRIAD_TEST_POSTGRESQL names (scripts/with-postgresql starts one). Without
// that database the PostgreSQL half is skipped and says so; under CI=true it fails.
#include <filesystem>
#include <memory>
#include <string>

#include "server/store/Store.h"

class TestStore final : public server::store::Store {
 public:
  explicit TestStore(const std::filesystem::path& dir);
  ~TestStore() override;
  TestStore(const TestStore&) = delete;
  TestStore& operator=(const TestStore&) = delete;

  void transaction(const std::function<void()>& work) override { store_->transaction(work); }
  void read(const std::function<void()>& work) override { store_->read(work); }
  std::vector<server::store::Row> query(std::string_view sql, const std::vector<server::store::Value>& params = {}) override {
    return store_->query(sql, params);
  }
  int schemaVersion() override { return store_->schemaVersion(); }

  // True in the PostgreSQL half of the suite.
  static bool onPostgres();
  // The --store address that shares this store with a server process; empty for SQLite,
  // which shares the data folder instead.
  const std::string& address() const { return address_; }
  // PostgreSQL: the database drops every connection of this store, as when it restarts.
  void dropConnections();

 private:
  std::string schema_;
  std::string address_;
  std::unique_ptr<server::store::Store> store_;
};

// The PostgreSQL test database's address with the schema as the one its queries use.
std::string postgresAddressOf(const std::string& schema);
// A new empty schema of the test database; dropSchema removes it with what it holds.
std::string freshSchema();
void dropSchema(const std::string& schema);
