/*
 * Walks a row left to right: each call uses up the column at next_, whatever it holds.
 */
#include "server/store/RowReader.h"

namespace server::store {

// Only a reference is kept, so the row must outlive the reader.
RowReader::RowReader(const Row& row) : row_(row) {}

std::int64_t RowReader::integer() { return row_.integer(next_++); }

std::string RowReader::text() { return row_.text(next_++); }

std::optional<std::int64_t> RowReader::integerOrNull() {
  // Advanced before the NULL test, so a NULL uses up its column too.
  const std::size_t column = next_++;
  if (row_.isNull(column)) return std::nullopt;
  return row_.integer(column);
}

std::optional<std::string> RowReader::textOrNull() {
  const std::size_t column = next_++;
  if (row_.isNull(column)) return std::nullopt;
  return row_.text(column);
}

std::optional<std::int64_t> onlyInteger(const std::vector<Row>& rows) {
  if (rows.empty()) return std::nullopt;
  // A NULL in that column answers 0, not nullopt.
  return RowReader(rows.front()).integer();
}

}  // namespace server::store
