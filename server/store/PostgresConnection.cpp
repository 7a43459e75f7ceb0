#include "server/store/PostgresConnection.h"

#include <libpq-fe.h>

#include <charconv>
#include <memory>
#include <optional>

#include "server/store/PostgresDialect.h"

namespace server::store {
namespace {

// Prepared statements kept at most by a connection.
constexpr std::size_t kMostKeptStatements = 512;
// Type ids of the columns read as whole numbers.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kNumeric = 1700;

struct ResultFree {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

std::string trimmedMessage(const char* message) {
  std::string text = message != nullptr ? message : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The result when it is a success; StoreError otherwise.
Result checked(PGconn* connection, PGresult* raw, const char* what) {
  Result result(raw);
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  const std::string message = result ? trimmedMessage(PQresultErrorMessage(result.get())) : "";
  throw StoreError(std::string(what) + ": " + (message.empty() ? trimmedMessage(PQerrorMessage(connection)) : message));
}

std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// A column as the SQLite store reads it: whole numbers and truth values as numbers, the
// rest as text.
Value columnValue(const PGresult* result, int row, int column) {
  if (PQgetisnull(result, row, column) != 0) return nullptr;
  const std::string_view text(PQgetvalue(result, row, column), static_cast<std::size_t>(PQgetlength(result, row, column)));
  switch (PQftype(result, column)) {
    case kBool: return std::int64_t{text == "t" ? 1 : 0};
    case kInt2:
    case kInt4:
    case kInt8:
    case kNumeric:
      if (const auto number = wholeNumber(text)) return *number;
      break;
    default: break;
  }
  return std::string(text);
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& connection) {
  // The connection text comes last, so what it sets overrides these defaults.
  const char* keys[] = {"connect_timeout", "fallback_application_name", "dbname", nullptr};
  const char* values[] = {"10", "triad-server", connection.c_str(), nullptr};
  connection_ = PQconnectdbParams(keys, values, 1);
  if (connection_ == nullptr) throw StoreError("postgresql: out of memory");
  if (PQstatus(connection_) != CONNECTION_OK) {
    const std::string message = trimmedMessage(PQerrorMessage(connection_));
    PQfinish(connection_);
    throw StoreError("postgresql: cannot connect: " + message);
  }
  // Notices (such as "table exists, skipping") are not the server log's business.
  PQsetNoticeProcessor(connection_, [](void*, const char*) {}, nullptr);
}

PostgresConnection::~PostgresConnection() { PQfinish(connection_); }

bool PostgresConnection::broken() const { return PQstatus(connection_) != CONNECTION_OK; }

void PostgresConnection::execute(std::string_view sql) {
  checked(connection_, PQexec(connection_, std::string(sql).c_str()), "execute");
}

void PostgresConnection::commit() {
  const Result result = checked(connection_, PQexec(connection_, "COMMIT"), "commit");
  // A transaction a failed statement aborted ends in a rollback, not an error.
  if (std::string_view(PQcmdStatus(result.get())) != "COMMIT") throw StoreError("commit: the transaction was rolled back");
}

std::vector<Row> PostgresConnection::query(std::string_view sql, const std::vector<Value>& params) {
  // Whole numbers are bound as 64-bit numbers; texts take the type their place asks for.
  std::string key(sql);
  key += '\0';
  std::vector<Oid> types;
  std::vector<std::string> texts;
  types.reserve(params.size());
  texts.reserve(params.size());
  for (const Value& value : params) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
      types.push_back(kInt8);
      texts.push_back(std::to_string(*whole));
      key += 'i';
    } else {
      types.push_back(0);
      texts.push_back(std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "");
      key += 't';
    }
  }
  auto kept = prepared_.find(key);
  if (kept == prepared_.end()) {
    // The texts are the code's own, so few; the bound keeps a mistake from growing without end.
    if (prepared_.size() >= kMostKeptStatements) {
      execute("DEALLOCATE ALL");
      prepared_.clear();
    }
    const std::string name = "s" + std::to_string(prepared_.size() + 1);
    checked(connection_,
            PQprepare(connection_, name.c_str(), postgresPlaceholders(sql).c_str(), static_cast<int>(types.size()),
                      types.data()),
            "prepare");
    kept = prepared_.emplace(std::move(key), name).first;
  }
  std::vector<const char*> values;
  values.reserve(params.size());
  for (std::size_t i = 0; i < params.size(); ++i) {
    values.push_back(std::holds_alternative<std::nullptr_t>(params[i]) ? nullptr : texts[i].c_str());
  }
  const Result result = checked(connection_,
                                PQexecPrepared(connection_, kept->second.c_str(), static_cast<int>(values.size()),
                                               values.data(), nullptr, nullptr, 0),
                                "query");
  std::vector<Row> rows;
  const int count = PQntuples(result.get());
  const int columns = PQnfields(result.get());
  rows.reserve(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) {
    Row row;
    row.columns.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) row.columns.push_back(columnValue(result.get(), r, c));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace server::store
