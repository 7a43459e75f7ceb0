/*
 * Binds a free loopback port in the constructor and serves it from a separate thread, so baseUrl()
 * is valid before listening begins.
 */
#include "LoopbackServer.h"

#include <chrono>

namespace {
constexpr size_t kWorkers = 48;
}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : _handler(std::move(handler)) {
  // The server takes ownership of the pool returned here.
  _server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  _server.set_keep_alive_timeout(1);
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    _handler(request, response);
  };
  _server.Get(".*", handle);
  _server.Post(".*", handle);
  _port = _server.bind_to_any_port("127.0.0.1");
  _thread = std::thread([this] {
    _server.listen_after_bind();
    _finished = true;
  });
}

QString LoopbackServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(_port); }

void LoopbackServer::stop() {
  // Makes a second call harmless, such as the destructor's after an explicit stop().
  if (!_thread.joinable()) return;
  while (!_finished && !_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  _server.stop();
  _thread.join();
}
