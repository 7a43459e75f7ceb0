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
  Statement(sqlite3* db, std::string_view sql, std::string_view* tail = nullptr);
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

  std::int64_t integer(int column) const;
  std::string text(int column) const;
  // The current row whole, each column as NULL, a whole number or a text.
  Row row() const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace server::store
