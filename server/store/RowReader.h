#pragma once
// A row read into a named struct in one place: columns are taken in the order the query
// selects them, each once, so no code reads a row by column number.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/store/Store.h"

namespace server::store {

class RowReader {
 public:
  explicit RowReader(const Row& row);

  // The next column, read as Row reads it.
  std::int64_t integer();
  std::string text();
  // The next column; nothing for a NULL.
  std::optional<std::int64_t> integerOrNull();
  std::optional<std::string> textOrNull();

 private:
  const Row& row_;
  std::size_t next_ = 0;
};

// What a query for one value answers: the first column of its first row; nothing when it
// answered no row.
std::optional<std::int64_t> onlyInteger(const std::vector<Row>& rows);

}  // namespace server::store
