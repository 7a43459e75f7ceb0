/*
 * Writes a fixture pack to a temporary directory, loads it as a catalog and serves its routes to
 * HTTP clients of the test. Construction does all the work, and each step takes its input from the
 * member built before it. Requests then go through client(), and answer() flattens the reply into
 * plain values a test can compare.
 */
#pragma once
// The catalog routes over the fixture pack, served on loopback for one test.
#include <httplib.h>

#include <memory>
#include <string>

#include "FixturePack.h"
#include "TempDir.h"
#include "TestServer.h"
#include "server/api/CatalogApi.h"
#include "server/core/catalog/CatalogLoader.h"

struct Answer {
  int status = 0;  // 0: no reply at all
  std::string body;
  std::string contentType;
};

class CatalogServer {
 public:
  explicit CatalogServer(server::api::HttpSettings settings = {})
      : catalog_(load(pack_)), router_(routes(catalog_)), server_(router_, settings) {}

  const server::catalog::Catalog& catalog() const { return catalog_; }
  int port() const { return server_.port(); }

  Answer post(const std::string& path, const std::string& body, const std::string& contentType = "text/html") const {
    return answer(client()->Post(path.c_str(), body, contentType.c_str()));
  }
  Answer get(const std::string& path) const { return answer(client()->Get(path.c_str())); }

  // A client that sends paths exactly as written, escapes and all.
  std::unique_ptr<httplib::Client> client() const {
    auto client = server_.client();
    client->set_url_encode(false);
    return client;
  }

  // A false result means that no response arrived, so it must be tested before the fields are
  // read. The empty Answer then carries status 0.
  static Answer answer(const httplib::Result& result) {
    if (!result) return {};
    return Answer{result->status, result->body, result->get_header_value("Content-Type")};
  }

 private:
  static server::catalog::Catalog load(const TempDir& pack) {
    fixture::writePack(pack.path());
    return server::catalog::loadCatalog(pack.path());
  }
  static server::api::Router routes(const server::catalog::Catalog& catalog) {
    server::api::Router router;
    server::api::addCatalogRoutes(router, catalog);
    return router;
  }

  // Members are built in this order and destroyed in reverse: the routes get a reference to
  // catalog_ itself, and server_ goes first, while router_, catalog_ and the directory still
  // exist.
  TempDir pack_;
  const server::catalog::Catalog catalog_;
  const server::api::Router router_;
  TestServer server_;
};
