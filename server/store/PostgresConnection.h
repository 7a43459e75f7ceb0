#pragma once
// One connection to a PostgreSQL server and the statements prepared on it: values are
// bound, never spliced into the SQL text.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/Store.h"

struct pg_conn;

namespace server::store {

class PostgresConnection {
 public:
  // Connects; throws StoreError when the server cannot be reached or refuses. The error
  // never repeats the connection text, which may hold a password.
  explicit PostgresConnection(const std::string& connection);
  ~PostgresConnection();
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;

  // True once the link to the server is lost: the connection is of no further use.
  bool broken() const;

  // Every statement of the text, without values (BEGIN, a migration). Throws StoreError.
  void execute(std::string_view sql);
  // COMMIT; throws StoreError when the server rolled the transaction back instead.
  void commit();
  // Runs one statement with ?1, ?2, ... bound to params, prepared at its first use and kept.
  std::vector<Row> query(std::string_view sql, const std::vector<Value>& params);

 private:
  pg_conn* connection_;
  // Prepared statement names by the statement and the kinds of its values.
  std::map<std::string, std::string, std::less<>> prepared_;
};

}  // namespace server::store
