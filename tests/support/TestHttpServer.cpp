/*
 * Records each request, optionally holds it, then picks a reply by path, body or method. Handlers
 * run on the loopback server's workers while the test thread changes the replies, so one mutex
 * guards all the shared state. A held handler waits on _released until release() grants a permit
 * or the destructor sets _stopping.
 */
#include "TestHttpServer.h"

#include <algorithm>

TestHttpServer::TestHttpServer()
    : _loopback([this](const httplib::Request& request, httplib::Response& response) { handle(request, response); }) {}

TestHttpServer::~TestHttpServer() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  // Waiting handlers are woken before the stop, which joins the server thread and would otherwise
  // wait for them.
  _released.notify_all();
  _loopback.stop();
}

void TestHttpServer::respond(const std::string& path, int status, std::string body) {
  std::lock_guard lock(_mutex);
  // A later call for the same path replaces the earlier reply.
  _fixed[path] = {status, std::move(body)};
}

void TestHttpServer::respondTo(const std::string& path, const std::string& bodyHolds, int status, std::string body) {
  std::lock_guard lock(_mutex);
  _byBody.push_back({path, bodyHolds, status, std::move(body)});
}

void TestHttpServer::holdOn(const std::string& path) {
  std::lock_guard lock(_mutex);
  _heldPaths.insert(path);
}

void TestHttpServer::release(int count) {
  {
    std::lock_guard lock(_mutex);
    // Permits add up and are kept: one granted before any request is held lets the next one
    // straight through.
    _permits += count;
  }
  _released.notify_all();
}

std::vector<TestHttpServer::Seen> TestHttpServer::seen() const {
  std::lock_guard lock(_mutex);
  return _seen;
}

int TestHttpServer::held() const {
  std::lock_guard lock(_mutex);
  return _held;
}

void TestHttpServer::handle(const httplib::Request& request, httplib::Response& response) {
  std::unique_lock lock(_mutex);
  _seen.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body});
  if (request.path.starts_with("/hold") || _heldPaths.contains(request.path)) {
    ++_held;
    // Waiting gives up the mutex, so other requests and the test's calls go on meanwhile. With
    // three held, release(2) lets two answer and leaves held() at 1.
    _released.wait(lock, [this] { return _stopping || _permits > 0; });
    --_held;
    if (!_stopping) --_permits;
  }
  // The built-in prefixes come first, so a reply set for a path such as "/echo/x" is not used.
  if (request.path.starts_with("/hold")) {
    response.set_content("held", "text/plain");
  } else if (request.path.starts_with("/echo")) {
    response.set_content(request.body, "text/plain");
  } else if (request.path.starts_with("/status/")) {
    // Skips the eight characters of "/status/": "/status/503" gives 503.
    response.status = std::stoi(request.path.substr(8));
    // Searches from the back, so the reply added last wins when several match; an empty text
    // matches any body.
    response.set_content("status " + std::to_string(response.status), "text/plain");
  } else if (const auto byBody = std::find_if(_byBody.rbegin(), _byBody.rend(),
                                              [&](const ByBody& reply) {
                                                return reply.path == request.path &&
                                                       request.body.find(reply.holds) != std::string::npos;
                                              });
             byBody != _byBody.rend()) {
    response.status = byBody->status;
    response.set_content(byBody->body, "application/octet-stream");
  } else if (const auto fixed = _fixed.find(request.path); fixed != _fixed.end()) {
    response.status = fixed->second.first;
    response.set_content(fixed->second.second, "application/octet-stream");
  } else if (request.method == "POST") {
    response.set_content("ok", "text/plain");
  } else {
    response.status = 404;
  }
}
