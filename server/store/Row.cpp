/*
 * Reads a row's columns without ever throwing for a wrong index or kind: a column past the end
 * counts as NULL, and a mismatched value falls back to 0 or "".
 */
#include "server/store/Store.h"

namespace server::store {

bool Row::isNull(std::size_t column) const {
  return column >= columns.size() || std::holds_alternative<std::nullptr_t>(columns[column]);
}

std::int64_t Row::integer(std::size_t column) const {
  if (column >= columns.size()) return 0;
  const auto* whole = std::get_if<std::int64_t>(&columns[column]);
  return whole != nullptr ? *whole : 0;
}

std::string Row::text(std::size_t column) const {
  if (column >= columns.size()) return "";
  if (const auto* text = std::get_if<std::string>(&columns[column])) return *text;
  // Only this direction converts: the number 12 reads as "12" here, but the text "12" reads as 0
  // in integer().
  if (const auto* whole = std::get_if<std::int64_t>(&columns[column])) return std::to_string(*whole);
  return "";
}

}  // namespace server::store
