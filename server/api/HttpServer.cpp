#include "server/api/HttpServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include "server/api/RequestLog.h"
#include "wire/JsonDepth.h"

namespace server::api {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;

// How long a connection closed after a refusal still reads what the client sends, so that
// the refusal reaches the client instead of a reset.
constexpr auto kLingerTime = std::chrono::seconds(2);
// The pause before accepting again when the process is out of descriptors or memory.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);
// The most connections taken at one turn of the accept loop.
constexpr int kAcceptBurst = 256;
// At most one line a second tells of connections refused over the limit.
constexpr auto kRefusalLogInterval = std::chrono::seconds(1);
// The interim reply to "Expect: 100-continue".
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

std::string_view view(beast::string_view text) { return {text.data(), text.size()}; }

// The path as the client wrote it, without the query: routing on the decoded path would
// let "%2F" stand for a slash.
std::string_view rawPath(beast::string_view target) {
  const std::string_view text = view(target);
  return text.substr(0, text.find('?'));
}

long long millisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// What every connection reads: the routes, the settings, and how many connections are open.
struct Shared {
  const Router& router;
  const HttpSettings settings;
  std::atomic<std::size_t> open = 0;
};

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

// One client connection: requests one after another (kept alive for as long as the client
// wants), each head and body read under its deadline, every handler on the one thread that
// runs the connection's context.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Shared& shared, tcp::socket socket)
      : shared_(shared), socket_(std::move(socket)), timer_(socket_.get_executor()) {
    ++shared_.open;
  }
  ~Connection() { --shared_.open; }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  tcp::socket::executor_type executor() { return socket_.get_executor(); }

  void start() {
    ErrorCode ignored;
    // A reply goes out at once instead of waiting for the client's acknowledgement.
    socket_.set_option(tcp::no_delay(true), ignored);
    const tcp::endpoint peer = socket_.remote_endpoint(ignored);
    if (!ignored) peer_ = peer.address().to_string();
    awaitRequest();
  }

 private:
  const HttpSettings& settings() const { return shared_.settings; }

  // Waits without a head deadline until the next request's first byte arrives.
  void awaitRequest() {
    if (buffer_.size() > 0) return readHead();
    // A large body or reply leaves no large buffer behind on an idle connection.
    buffer_.shrink_to_fit();
    setDeadline(settings().idleDeadline);
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](ErrorCode error) {
      if (error) return self->close();
      self->readHead();
    });
  }

  void readHead() {
    parser_.emplace();
    parser_->header_limit(headerBackstop());
    parser_->body_limit(settings().maxBodyBytes);
    started_ = Clock::now();
    setDeadline(settings().headDeadline);
    http::async_read_header(socket_, buffer_, *parser_, [self = shared_from_this()](ErrorCode error, std::size_t) {
      self->onHead(error);
    });
  }

  void onHead(ErrorCode error) {
    if (error) return refuseOrClose(error);
    if (!headWithinLimits()) return refuse(http::status::request_header_fields_too_large, "request header too large");
    if (parser_->is_done()) return serve();
    setDeadline(settings().bodyDeadline);
    if (!expectsContinue()) return readBody();
    // The head is within the limits, the body's length too: the client may send it.
    asio::async_write(socket_, asio::buffer(kContinue), [self = shared_from_this()](ErrorCode error, std::size_t) {
      if (error) return self->close();
      self->readBody();
    });
  }

  void readBody() {
    http::async_read(socket_, buffer_, *parser_, [self = shared_from_this()](ErrorCode error, std::size_t) {
      if (error) return self->refuseOrClose(error);
      self->serve();
    });
  }

  // A client that waits for leave to send its body; one of HTTP/1.0 knows no such leave.
  bool expectsContinue() const {
    const Request& request = parser_->get();
    return request.version() >= 11 && beast::iequals(request[http::field::expect], "100-continue");
  }

  // The parser's own limit on the whole head: what the line and header limits allow, with
  // room for line ends, so that the exact limits are judged on the parsed head.
  std::uint32_t headerBackstop() const {
    const std::size_t bytes = settings().maxLineBytes + 2 * settings().maxHeaderBytes + 4;
    return static_cast<std::uint32_t>(std::min<std::size_t>(bytes, UINT32_MAX));
  }

  // The request line ("POST /path HTTP/1.1") and each header line ("Name: value") within
  // the line limit, all header lines together within the header limit.
  bool headWithinLimits() const {
    const Request& request = parser_->get();
    const std::size_t line = request.method_string().size() + 1 + request.target().size() + 1 + 8;
    if (line > settings().maxLineBytes) return false;
    std::size_t all = 0;
    for (const auto& field : request) {
      const std::size_t size = field.name_string().size() + 2 + field.value().size();
      if (size > settings().maxLineBytes) return false;
      all += size;
    }
    return all <= settings().maxHeaderBytes;
  }

  void refuseOrClose(ErrorCode error) {
    if (error == http::error::header_limit) {
      return refuse(http::status::request_header_fields_too_large, "request header too large");
    }
    if (error == http::error::body_limit) return refuse(http::status::payload_too_large, "request body too large");
    // The client left or its deadline passed: there is nobody to answer.
    if (error.category() != http::make_error_code(http::error::bad_target).category() ||
        error == http::error::end_of_stream || error == http::error::partial_message) {
      return close();
    }
    refuse(http::status::bad_request, "bad request");
  }

  void serve() {
    const Request& request = parser_->get();
    Reply reply;
    try {
      reply = route(request);
    } catch (const std::exception& e) {
      reply = failed(request, e.what());
    } catch (...) {
      reply = failed(request, "unknown error");
    }
    // A method the routes do not know may come with a body of any form: not kept alive.
    const bool keepAlive = request.keep_alive() && reply.status != 405;
    writeLogLine(requestLogLine(view(request.method_string()), rawPath(request.target()), reply.status,
                                millisecondsSince(started_)));
    const unsigned version = request.version();
    parser_.reset();
    respond(std::move(reply), version, keepAlive);
  }

  Reply route(const Request& request) const {
    const std::string_view path = rawPath(request.target());
    if (request.method() == http::verb::get) return shared_.router.handleGet(path);
    if (request.method() == http::verb::post) {
      const std::string& body = request.body();
      // Too deep to build a value from: a body the route cannot use.
      const bool usable = wire::nestsWithin(body, settings().maxJsonDepth);
      return shared_.router.handlePost(path, usable ? std::optional<std::string_view>(body) : std::nullopt, peer_);
    }
    return Reply{405, "text/plain; charset=utf-8", "method not allowed"};
  }

  static Reply failed(const Request& request, const std::string& what) {
    std::cerr << "triad-server: " << view(request.method_string()) << " " << rawPath(request.target())
              << " failed: " << what << std::endl;
    return Reply{500, "text/plain; charset=utf-8", "server error"};
  }

  // The whole reply in one write where it is small: head and body go out together.
  void respond(Reply reply, unsigned version, bool keepAlive) {
    response_.emplace(static_cast<http::status>(reply.status), version);
    response_->set(http::field::content_type, reply.contentType);
    response_->body() = std::move(reply.body);
    response_->keep_alive(keepAlive);
    response_->prepare_payload();
    // A client that does not read its reply holds the connection no longer than an idle one.
    setDeadline(settings().idleDeadline);
    http::async_write(socket_, *response_, [self = shared_from_this(), keepAlive](ErrorCode error, std::size_t) {
      self->response_.reset();
      if (error) return self->close();
      if (!keepAlive) return self->finish();
      self->awaitRequest();
    });
  }

  // Answers a request that cannot be served and ends the connection: what is left of the
  // request cannot be told apart from a next one.
  void refuse(http::status status, const char* text) {
    const bool headRead = parser_ && parser_->is_header_done();
    const Request* request = headRead ? &parser_->get() : nullptr;
    writeLogLine(requestLogLine(request ? view(request->method_string()) : "", request ? rawPath(request->target()) : "",
                                static_cast<int>(status), millisecondsSince(started_)));
    parser_.reset();
    response_.emplace(status, 11);
    response_->set(http::field::content_type, "text/plain; charset=utf-8");
    response_->body() = text;
    response_->keep_alive(false);
    response_->prepare_payload();
    setDeadline(settings().idleDeadline);
    http::async_write(socket_, *response_, [self = shared_from_this()](ErrorCode error, std::size_t) {
      self->response_.reset();
      if (error) return self->close();
      self->linger();
    });
  }

  // Stops sending, then reads and drops what the client still sends for a short while.
  void linger() {
    ErrorCode ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    setDeadline(kLingerTime);
    buffer_.clear();
    drain();
  }

  void drain() {
    socket_.async_read_some(buffer_.prepare(4096), [self = shared_from_this()](ErrorCode error, std::size_t) {
      if (error) return self->close();
      self->drain();
    });
  }

  void finish() {
    ErrorCode ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    close();
  }

  void close() {
    ErrorCode ignored;
    timer_.cancel();
    socket_.close(ignored);
  }

  // One timer serves every deadline: it is moved only when a deadline comes nearer, and when
  // it fires early for a deadline that has since moved away it waits on for the new one.
  void setDeadline(Clock::duration after) {
    deadline_ = Clock::now() + after;
    if (timerSet_ && timer_.expiry() <= deadline_) return;
    armTimer();
  }

  void armTimer() {
    timerSet_ = true;
    timer_.expires_at(deadline_);
    timer_.async_wait([self = shared_from_this()](ErrorCode error) {
      if (error || !self->socket_.is_open()) return;
      if (Clock::now() >= self->deadline_) return self->close();
      self->armTimer();
    });
  }

  Shared& shared_;
  tcp::socket socket_;
  asio::steady_timer timer_;
  bool timerSet_ = false;
  Clock::time_point deadline_;
  Clock::time_point started_ = Clock::now();
  std::string peer_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<Response> response_;
};

}  // namespace

class HttpServer::Engine {
 public:
  Engine(const Router& router, HttpSettings settings)
      : shared_{router, settings}, contexts_(makeContexts(threadCount(settings))), acceptor_(io()), acceptPause_(io()) {
    for (const auto& context : contexts_) keepRunning_.emplace_back(context->get_executor());
  }

  std::optional<int> bind(const std::string& host, int port) {
    ErrorCode error;
    tcp::resolver resolver(io());
    const auto endpoints = resolver.resolve(host, std::to_string(port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error) return std::nullopt;
    for (const auto& entry : endpoints) {
      ErrorCode failed;
      acceptor_.open(entry.endpoint().protocol(), failed);
      // Lets a restarted server bind a port still in TIME_WAIT; unlike SO_REUSEPORT it never
      // lets a second server share a port in use.
      if (!failed) acceptor_.set_option(tcp::acceptor::reuse_address(true), failed);
      if (!failed) acceptor_.bind(entry.endpoint(), failed);
      if (!failed) acceptor_.listen(asio::socket_base::max_listen_connections, failed);
      // So that taking the waiting connections stops when there are none.
      if (!failed) acceptor_.non_blocking(true, failed);
      if (!failed) return acceptor_.local_endpoint().port();
      ErrorCode ignored;
      acceptor_.close(ignored);
    }
    return std::nullopt;
  }

  void run() {
    accept();
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < contexts_.size(); ++i) helpers.emplace_back([this, i] { serve(*contexts_[i]); });
    serve(io());
    for (std::thread& helper : helpers) helper.join();
  }

  void stop() {
    for (const auto& context : contexts_) context->stop();
  }

 private:
  using Contexts = std::vector<std::unique_ptr<asio::io_context>>;

  static int threadCount(const HttpSettings& settings) {
    if (settings.threads > 0) return settings.threads;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  }

  // One context a thread, each run by its thread alone: a connection's handlers never need
  // a lock against another thread.
  static Contexts makeContexts(int count) {
    Contexts contexts;
    for (int i = 0; i < count; ++i) contexts.push_back(std::make_unique<asio::io_context>(1));
    return contexts;
  }

  // The context that listens.
  asio::io_context& io() { return *contexts_.front(); }

  // The contexts take the new connections in turn.
  asio::io_context& nextContext() { return *contexts_[nextContext_++ % contexts_.size()]; }

  // Runs handlers until stopped; a failure escaping one is logged and serving goes on.
  static void serve(asio::io_context& context) {
    for (;;) {
      try {
        context.run();
        return;
      } catch (const std::exception& e) {
        std::cerr << "triad-server: " << e.what() << std::endl;
      }
    }
  }

  void accept() {
    acceptor_.async_accept(nextContext(), [this](ErrorCode error, tcp::socket socket) {
      if (error == asio::error::operation_aborted || !acceptor_.is_open()) return;
      if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
          error == asio::error::no_memory || error.value() == ENFILE) {
        acceptPause_.expires_after(kAcceptPause);
        acceptPause_.async_wait([this](ErrorCode) { accept(); });
        return;
      }
      if (!error) {
        admit(std::move(socket));
        acceptWaiting();
      }
      accept();
    });
  }

  // Takes every connection already waiting at once: one a turn would leave a burst of new
  // connections waiting behind every request under way.
  void acceptWaiting() {
    for (int i = 0; i < kAcceptBurst; ++i) {
      tcp::socket socket(nextContext());
      ErrorCode error;
      acceptor_.accept(socket, error);
      if (error) return;
      admit(std::move(socket));
    }
  }

  void admit(tcp::socket socket) {
    if (shared_.open >= shared_.settings.maxConnections) {
      ErrorCode ignored;
      socket.close(ignored);
      noteRefusal();
      return;
    }
    auto connection = std::make_shared<Connection>(shared_, std::move(socket));
    asio::dispatch(connection->executor(), [connection] { connection->start(); });
  }

  void noteRefusal() {
    ++refusedSinceLog_;
    const Clock::time_point now = Clock::now();
    if (now - lastRefusalLog_ < kRefusalLogInterval) return;
    writeLogLine("triad-server: refused " + std::to_string(refusedSinceLog_) + " connection(s): " +
                 std::to_string(shared_.settings.maxConnections) + " are open (max-connections)");
    refusedSinceLog_ = 0;
    lastRefusalLog_ = now;
  }

  // Before the contexts, so that connections they still hold when they go can count down.
  Shared shared_;
  Contexts contexts_;
  // Keeps a context without connections running until stop().
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning_;
  std::size_t nextContext_ = 0;
  tcp::acceptor acceptor_;
  asio::steady_timer acceptPause_;
  // Touched by the accept handler only, which never runs twice at once.
  long long refusedSinceLog_ = 0;
  Clock::time_point lastRefusalLog_;
};

HttpServer::HttpServer(const Router& router, HttpSettings settings)
    : engine_(std::make_unique<Engine>(router, settings)) {}

HttpServer::~HttpServer() = default;

std::optional<int> HttpServer::bind(const std::string& host, int port) { return engine_->bind(host, port); }

void HttpServer::run() { engine_->run(); }

void HttpServer::stop() { engine_->stop(); }

}  // namespace server::api
