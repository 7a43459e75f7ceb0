#include "server/store/Migrations.h"

namespace server::store {

const std::vector<Migration>& migrations() {
  static const std::vector<Migration> all{
      {1, R"sql(
        CREATE TABLE schema_version (
          version INTEGER PRIMARY KEY,
          applied_at INTEGER NOT NULL
        );
      )sql"},
  };
  return all;
}

}  // namespace server::store
