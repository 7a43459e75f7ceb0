#pragma once
// A small HTTP server on 127.0.0.1 for the request layer's tests. Paths:
//   "/hold..."  waits until the test releases it (or the server stops), then answers 200 "held"
//               (a path given to holdOn() waits the same way, then answers as below);
//   "/echo..."  answers 200 with the request body;
//   "/status/N" answers status N with the body "status N";
//   any path given to respond() answers what was given, and a POST whose body holds a text
//   given to respondTo() for its path answers that instead; any other POST answers 200 "ok",
//   any other GET 404.
#include <httplib.h>

#include <QString>

#include <condition_variable>
#include <map>
#include <set>
#include <mutex>
#include <string>
#include <vector>

#include "LoopbackServer.h"

class TestHttpServer {
 public:
  struct Seen {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
  };

  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  QString baseUrl() const { return _loopback.baseUrl(); }  // "http://127.0.0.1:PORT/"
  QString url(const QString& path) const { return baseUrl() + path.mid(1); }

  void respond(const std::string& path, int status, std::string body);
  void respondTo(const std::string& path, const std::string& bodyHolds, int status, std::string body);
  // Requests on path wait like "/hold..." ones, then answer as they would have.
  void holdOn(const std::string& path);
  // Lets this many held requests answer.
  void release(int count);
  std::vector<Seen> seen() const;
  int seenCount() const { return static_cast<int>(seen().size()); }
  int held() const;

 private:
  void handle(const httplib::Request& request, httplib::Response& response);

  mutable std::mutex _mutex;
  std::condition_variable _released;
  int _permits = 0;
  int _held = 0;
  bool _stopping = false;
  std::vector<Seen> _seen;
  std::map<std::string, std::pair<int, std::string>> _fixed;
  struct ByBody {
    std::string path;
    std::string holds;
    int status;
    std::string body;
  };
  std::vector<ByBody> _byBody;
  std::set<std::string> _heldPaths;
  LoopbackServer _loopback;  // last: it stops before the state its handler reads goes
};
