#pragma once
// The one place for state that two requests must agree on. Every domain reaches its data
// through this interface, so another database can stand behind it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server::store {

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value bound to a statement or read from a row.
using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;

struct Row {
  std::vector<Value> columns;

  bool isNull(std::size_t column) const;
  // A NULL reads as 0 or "", a number as its decimal text; a text is no whole number (0).
  std::int64_t integer(std::size_t column) const;
  std::string text(std::size_t column) const;
};

class Store {
 public:
  virtual ~Store() = default;

  // Runs work as one transaction: everything it changed lands together, or nothing when it
  // throws (the exception goes on to the caller). Queries made by work on the same thread
  // belong to it, and so does a transaction begun inside it; other threads' writes wait
  // until it has ended, and their reads see the store as it was before it.
  virtual void transaction(const std::function<void()>& work) = 0;

  // Runs work's queries on one snapshot of the store, which they all see as it was when the
  // first began: for the reads that make up one answer, cheaper than each on its own. Work
  // only reads: a writing query in it throws StoreError. Inside a transaction it is part of
  // the transaction.
  virtual void read(const std::function<void()>& work) = 0;

  // Runs one statement with ?1, ?2, ... bound to params in order and answers its rows.
  // Statements keep to SQL that SQLite and PostgreSQL both take (RETURNING for new ids,
  // ON CONFLICT DO NOTHING, no collations). Throws StoreError when the statement fails.
  virtual std::vector<Row> query(std::string_view sql, const std::vector<Value>& params = {}) = 0;

  // The number of the last migration applied.
  virtual int schemaVersion() = 0;
};

}  // namespace server::store
