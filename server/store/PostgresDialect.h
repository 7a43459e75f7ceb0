#pragma once
// What PostgreSQL reads differently from the SQL the store's users write.
#include <string>
#include <string_view>

namespace server::store {

// The statement with each ?N made $N; quoted texts and names are left as they are.
std::string postgresPlaceholders(std::string_view sql);

// A migration's schema as PostgreSQL needs it: every INTEGER is 64 bits wide, as in SQLite,
// and a single INTEGER PRIMARY KEY column numbers new rows itself, as SQLite's does.
std::string postgresSchema(std::string_view sql);

// True when the statement only reads: a SELECT or VALUES that locks no rows.
bool onlyReads(std::string_view sql);

}  // namespace server::store
