#include "TestStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "server/store/PostgresConnection.h"
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// Connections each test store keeps open at most: the suite's processes run side by side.
constexpr std::size_t kPool = 4;

// Before any test of the PostgreSQL half: the database is there, or the half is skipped
// with the reason (fails under CI, which must run it).
class PostgresReachable : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!TestStore::onPostgres()) return;
    const std::string address = environment("TRIAD_TEST_POSTGRESQL");
    std::string reason;
    if (address.empty()) {
      reason = "TRIAD_TEST_POSTGRESQL is not set (scripts/test starts a PostgreSQL server for it)";
    } else {
      try {
        server::store::PostgresConnection probe(address);
      } catch (const server::store::StoreError& error) {
        reason = std::string("PostgreSQL is not reachable: ") + error.what();
      }
    }
    if (reason.empty()) return;
    if (environment("CI") == "true") {
      // Ends the run at once: a failure here would still print every case as skipped.
      std::fprintf(stderr, "%s; CI must run the PostgreSQL half\n", reason.c_str());
      std::exit(1);
    }
    GTEST_SKIP() << "the PostgreSQL half of the suite is skipped: " << reason;
  }
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new PostgresReachable);

}  // namespace

bool TestStore::onPostgres() { return environment("TRIAD_TEST_STORE") == "postgresql"; }

std::string postgresAddressOf(const std::string& schema) {
  const std::string address = environment("TRIAD_TEST_POSTGRESQL");
  // Named after the schema too, so a test can find its store's connections.
  return address + (address.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema +
         "&application_name=" + schema;
}

std::string freshSchema() {
  static std::atomic<int> made = 0;
  const std::string schema = "test_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
  server::store::PostgresConnection admin(environment("TRIAD_TEST_POSTGRESQL"));
  admin.execute("DROP SCHEMA IF EXISTS " + schema + " CASCADE; CREATE SCHEMA " + schema);
  return schema;
}

void dropSchema(const std::string& schema) {
  try {
    server::store::PostgresConnection admin(environment("TRIAD_TEST_POSTGRESQL"));
    admin.execute("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
  } catch (const server::store::StoreError&) {
    // The throwaway server goes with everything in it at the end of the run.
  }
}

TestStore::TestStore(const std::filesystem::path& dir) {
  if (!onPostgres()) {
    store_ = std::make_unique<server::store::SqliteStore>(server::store::databaseFile(dir));
    return;
  }
  schema_ = freshSchema();
  address_ = postgresAddressOf(schema_);
  store_ = std::make_unique<server::store::PostgresStore>(address_, kPool);
}

void TestStore::dropConnections() {
  server::store::PostgresConnection admin(environment("TRIAD_TEST_POSTGRESQL"));
  admin.query("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = ?1", {schema_});
}

TestStore::~TestStore() {
  store_.reset();
  if (!schema_.empty()) dropSchema(schema_);
}
