#pragma once
// Runs a bound httplib server on a thread of its own. A stop sent before the server is
// listening is lost, and the thread would then wait in accept for good: stop() first waits
// until it listens (or has given up).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

class ListeningThread {
 public:
  explicit ListeningThread(httplib::Server& server)
      : _server(server), _thread([this] {
          _server.listen_after_bind();
          _finished = true;
        }) {}
  ~ListeningThread() { stop(); }
  ListeningThread(const ListeningThread&) = delete;
  ListeningThread& operator=(const ListeningThread&) = delete;

  void stop() {
    if (!_thread.joinable()) return;
    while (!_finished && !_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _server.stop();
    _thread.join();
  }

 private:
  httplib::Server& _server;
  std::atomic<bool> _finished = false;
  std::thread _thread;
};
