#pragma once
// One line per request on stdout. Bodies and queries are never written: they carry
// session keys.
#include <string>
#include <string_view>

namespace server::api {

// "POST //get/skills/ 200 3ms"; bytes that could break the line show as '?'.
std::string requestLogLine(std::string_view method, std::string_view path, int status, long long milliseconds);

// Writes the line and flushes, whole even when several threads log at once.
void writeLogLine(const std::string& line);

}  // namespace server::api
