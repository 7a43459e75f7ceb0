#pragma once
// The HTTP side of the server: every GET and POST goes to the router, every request is
// logged, and nothing a client sends can take the process down. A few threads serve any
// number of kept-alive connections; the HTTP library stays inside HttpServer.cpp.
#include <memory>
#include <optional>
#include <string>

#include "server/api/HttpSettings.h"
#include "server/api/Router.h"

namespace server::api {

class HttpServer {
 public:
  explicit HttpServer(const Router& router, HttpSettings settings = {});
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds the address; the port bound (the one chosen when port is 0), or nothing.
  std::optional<int> bind(const std::string& host, int port);
  // Serves until stop(); call after bind().
  void run();
  // Ends run(); from any thread, while run() runs or before it starts.
  void stop();

 private:
  class Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace server::api
