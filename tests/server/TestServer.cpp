/*
 * Runs an HTTP server on a loopback port picked by the system, on its own thread until
 * destruction, and makes clients with bounded waits for it.
 */
#include "TestServer.h"

#include <gtest/gtest.h>

TestServer::TestServer(const server::api::Router& router, server::api::HttpSettings settings)
    : http_(router, settings) {
  port_ = http_.bind("127.0.0.1", 0).value_or(0);
  EXPECT_GT(port_, 0);
  if (port_ > 0) thread_ = std::thread([this] { http_.run(); });
}

TestServer::~TestServer() {
  // When binding failed, no thread was started and there is nothing to stop.
  if (!thread_.joinable()) return;
  http_.stop();
  thread_.join();
}

std::unique_ptr<httplib::Client> TestServer::client() const {
  auto client = std::make_unique<httplib::Client>("127.0.0.1", port_);
  client->set_connection_timeout(5);
  client->set_read_timeout(10);
  client->set_write_timeout(10);
  return client;
}
