#include "server/api/HttpServer.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <optional>
#include <thread>

#include "server/api/RequestLog.h"

namespace server::api {
namespace {

using Clock = std::chrono::steady_clock;

// Each connection is served by one thread from start to end of a request, so the start
// time of the request under way can live with the thread.
thread_local std::optional<Clock::time_point> requestStart;

// Any path at all, so that the router alone decides what exists.
constexpr const char* kEveryPath = R"([\s\S]*)";

// The path as the client wrote it, without the query: routing on the decoded path would
// let "%2F" stand for a slash.
std::string_view rawPath(const httplib::Request& request) {
  std::string_view target = request.target;
  return target.substr(0, target.find('?'));
}

// The body, or nothing when it is larger than the limit or cannot be read whole.
std::optional<std::string> readBody(const httplib::Request& request, const httplib::ContentReader& content) {
  if (request.is_multipart_form_data()) {
    // The library hands such a body over only in parts, never as its text: read it through
    // so the connection stays usable, then refuse it.
    std::size_t seen = 0;
    content([](const httplib::MultipartFormData&) { return true; },
            [&](const char*, std::size_t size) { return (seen += size) <= kMaxBodyBytes; });
    return std::nullopt;
  }
  std::string body;
  const bool whole = content([&](const char* data, std::size_t size) {
    if (body.size() + size > kMaxBodyBytes) return false;
    body.append(data, size);
    return true;
  });
  if (!whole) return std::nullopt;
  return body;
}

}  // namespace

HttpServer::HttpServer(const Router& router) : router_(router) {
  // The library's default also sets SO_REUSEPORT, which lets a second server bind a port in
  // use and quietly take half its connections; a port in use must fail to bind instead.
  http_.set_socket_options([](socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Bodies declared larger than the limit are skipped by the library without being kept.
  http_.set_payload_max_length(kMaxBodyBytes);
  http_.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    requestStart = Clock::now();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http_.Get(kEveryPath, [this](const httplib::Request& request, httplib::Response& response) {
    serve(request, response, nullptr);
  });
  http_.Post(kEveryPath, [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& content) { serve(request, response, &content); });
  http_.set_exception_handler([](const httplib::Request& request, httplib::Response& response,
                                 std::exception_ptr error) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    std::cerr << "triad-server: " << request.method << " " << rawPath(request) << " failed: " << what << std::endl;
    response.status = 500;
    response.set_content("server error", "text/plain; charset=utf-8");
  });
  http_.set_logger([](const httplib::Request& request, const httplib::Response& response) {
    long long milliseconds = 0;
    if (requestStart) {
      milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *requestStart).count();
      requestStart.reset();
    }
    writeLogLine(requestLogLine(request.method, rawPath(request), response.status, milliseconds));
  });
}

void HttpServer::serve(const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader* content) const {
  Reply reply;
  if (content == nullptr) {
    reply = router_.handleGet(rawPath(request));
  } else {
    const std::optional<std::string> body = readBody(request, *content);
    reply = router_.handlePost(rawPath(request), body ? std::optional<std::string_view>(*body) : std::nullopt);
  }
  response.status = reply.status;
  response.set_content(std::move(reply.body), reply.contentType);
}

std::optional<int> HttpServer::bind(const std::string& host, int port) {
  const bool bound = port == 0 ? (port = http_.bind_to_any_port(host)) > 0 : http_.bind_to_port(host, port);
  if (!bound) return std::nullopt;
  return port;
}

void HttpServer::run() {
  http_.listen_after_bind();
  finished_ = true;
}

void HttpServer::stop() {
  // The library ignores a stop that comes before its accept loop has started.
  while (!finished_ && !http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!finished_) http_.stop();
}

}  // namespace server::api
