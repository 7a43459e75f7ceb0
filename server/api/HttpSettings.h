#pragma once
// How the HTTP engine runs and what it takes from a client. Every limit has a safe default;
// the deadlines run from the start of their phase and do not restart with each byte.
#include <chrono>
#include <cstddef>

namespace server::api {

struct HttpSettings {
  // Threads that serve every connection; 0: one per core.
  int threads = 0;
  // From the first byte of a request to the end of its head.
  std::chrono::milliseconds headDeadline{10'000};
  // From the end of the head to the end of the body.
  std::chrono::milliseconds bodyDeadline{30'000};
  // A kept-alive connection with no request under way, and a reply the client does not read.
  std::chrono::milliseconds idleDeadline{60'000};
  // The request line and each header line; longer: 431.
  std::size_t maxLineBytes = 8 * 1024;
  // All header lines together; more: 431.
  std::size_t maxHeaderBytes = 32 * 1024;
  // A request body; larger: 413.
  std::size_t maxBodyBytes = 1024 * 1024;
  // Open connections; a new one beyond them is closed at once.
  std::size_t maxConnections = 10'000;
  // Arrays and objects inside each other in a body; deeper: the body is unusable.
  std::size_t maxJsonDepth = 64;
};

}  // namespace server::api
