#pragma once
// An httplib server on 127.0.0.1 with a port of its own, answering every GET and POST through
// one handler on a pool of workers (each requester of the client keeps its own connection
// open, so it needs a worker for each) until it stops. A stop sent before the server is
// listening is lost, and its thread would then wait in accept for good: stop() first waits
// until it listens (or has given up).
#include <httplib.h>

#include <QString>

#include <atomic>
#include <functional>
#include <thread>

class LoopbackServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer() { stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  QString baseUrl() const;  // "http://127.0.0.1:PORT/"
  int port() const { return _port; }
  // Handlers still running keep their reply; a handler that waits must be woken first.
  void stop();

 private:
  httplib::Server _server;
  Handler _handler;
  int _port = 0;
  std::atomic<bool> _finished = false;
  std::thread _thread;
};
