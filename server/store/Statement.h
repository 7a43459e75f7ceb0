#pragma once
// A prepared SQLite statement: values are bound, never spliced into the SQL text.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "server/store/Store.h"

namespace server::store {

class Statement {
 public:
  // Prepares the first statement of sql; tail (when given) receives the rest of the text.
  // kept: the statement will be run many times.
  Statement(sqlite3* db, std::string_view sql, std::string_view* tail = nullptr, bool kept = false);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // True when the text held only white space or comments, so there is nothing to run.
  bool empty() const { return statement_ == nullptr; }

  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, const Value& value);

  // Advances one row: true while a row is there to read.
  bool step();
  void run();  // steps to the end
  // True when running it changes nothing in the database.
  bool readOnly() const { return sqlite3_stmt_readonly(statement_) != 0; }
  // Ready to be bound and run again.
  void reset();

  std::int64_t integer(int column) const;
  std::string text(int column) const;
  // The current row whole, each column as NULL, a whole number or a text.
  Row row() const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace server::store
