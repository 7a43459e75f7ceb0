#pragma once
// The real HTTP server on 127.0.0.1 with a port of its own, serving a router on a thread
// for as long as the object lives.
#include <httplib.h>

#include <memory>
#include <thread>

#include "server/api/HttpServer.h"
#include "server/api/Router.h"

class TestServer {
 public:
  explicit TestServer(const server::api::Router& router, server::api::HttpSettings settings = {});
  ~TestServer();

  int port() const { return port_; }
  // A client of this server; requests wait at most a few seconds.
  std::unique_ptr<httplib::Client> client() const;

 private:
  server::api::HttpServer http_;
  int port_ = 0;
  std::thread thread_;
};
