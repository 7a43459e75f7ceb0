#pragma once
// The HTTP side of the server: every GET and POST goes to the router, every request is
// logged, and nothing a client sends can take the process down.
#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

#include "server/api/Router.h"

namespace server::api {

// The largest request body read; a larger one is refused unread.
inline constexpr std::size_t kMaxBodyBytes = 1 << 20;

class HttpServer {
 public:
  explicit HttpServer(const Router& router);

  // Binds the address; the port bound (the one chosen when port is 0), or nothing.
  std::optional<int> bind(const std::string& host, int port);
  // Serves until stop(); call after bind().
  void run();
  // Ends run() after the requests under way; from any thread, while run() runs or is about to.
  void stop();

 private:
  void serve(const httplib::Request& request, httplib::Response& response,
             const httplib::ContentReader* content) const;

  const Router& router_;
  httplib::Server http_;
  std::atomic<bool> finished_ = false;
};

}  // namespace server::api
