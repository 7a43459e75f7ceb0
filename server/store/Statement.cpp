/*
 * Carries one SQLite statement from preparing to finalizing and turns SQLite's error codes into
 * StoreError. Values are bound first, then step() moves row by row; the column readers are
 * meaningful only while its last answer was true. reset() opens the next round.
 */
#include "server/store/Statement.h"

namespace server::store {
namespace {

void check(sqlite3* db, int code, const char* what) {
  if (code != SQLITE_OK) throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql, std::string_view* tail, bool kept) : db_(db) {
  const char* rest = nullptr;
  // A throw here skips the destructor but leaks nothing, as SQLite leaves statement_ null when
  // preparing fails.
  check(db_,
        sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), kept ? SQLITE_PREPARE_PERSISTENT : 0,
                           &statement_, &rest),
        "prepare");
  // The tail is a view into the caller's own text: for "A; B" it is " B".
  if (tail != nullptr) *tail = sql.substr(static_cast<std::size_t>(rest - sql.data()));
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int index, std::int64_t value) {
  check(db_, sqlite3_bind_int64(statement_, index, value), "bind");
  return *this;
}

Statement& Statement::bind(int index, const Value& value) {
  int code = SQLITE_OK;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    code = sqlite3_bind_int64(statement_, index, *whole);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so value may be gone before step() runs.
    code = sqlite3_bind_text64(statement_, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } else {
    code = sqlite3_bind_null(statement_, index);
  }
  check(db_, code, "bind");
  return *this;
}

bool Statement::step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  throw StoreError(std::string("step: ") + sqlite3_errmsg(db_));
}

void Statement::run() {
  while (step()) {
  }
}

void Statement::reset() {
  // The code returned repeats the failure of the last step, which step() has already thrown.
  // Bindings survive a reset, hence the separate clearing.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::text(int column) const {
  const auto* bytes = sqlite3_column_text(statement_, column);
  if (bytes == nullptr) return "";
  // The size is asked for after the text, because fetching the text may convert the value and
  // change its length.
  return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

Row Statement::row() const {
  Row row;
  const int count = sqlite3_column_count(statement_);
  row.columns.reserve(static_cast<std::size_t>(count));
  for (int column = 0; column < count; ++column) {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_NULL: row.columns.emplace_back(nullptr); break;
      case SQLITE_INTEGER: row.columns.emplace_back(integer(column)); break;
      // Floating-point numbers and blobs land here too: 1.5 becomes "1.5".
      default: row.columns.emplace_back(text(column)); break;
    }
  }
  return row;
}

}  // namespace server::store
