#include "server/api/RequestLog.h"

#include <iostream>
#include <mutex>

namespace server::api {
namespace {

// A request that failed before its request line was read has neither method nor path.
std::string printable(std::string_view text) {
  std::string out(text.empty() ? "-" : text);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) c = '?';
  }
  return out;
}

}  // namespace

std::string requestLogLine(std::string_view method, std::string_view path, int status, long long milliseconds) {
  return printable(method) + " " + printable(path) + " " + std::to_string(status) + " " +
         std::to_string(milliseconds) + "ms";
}

void writeLogLine(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::cout << line << std::endl;
}

}  // namespace server::api
