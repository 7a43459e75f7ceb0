/*
 * Builds a whole server in one constructor: the catalog is loaded, settings point into a temporary
 * folder, and store, services, router and listener are made in turn from what came before. Tests
 * send requests over HTTP with post and get, or go behind the routes through store() and
 * services() to arrange and inspect state. The static builders make request bodies, and player
 * turns a successful reply into the id and key that later requests carry.
 */
#pragma once
// Every route of the server over the fixture pack and a fresh data folder, served on
// loopback for one test, with helpers that register and log in the way the client does.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "CatalogServer.h"
#include "FixturePack.h"
#include "TempDir.h"
#include "TestServer.h"
#include "TestStore.h"
#include "server/Services.h"
#include "server/core/accounts/SecretKey.h"
#include "server/core/catalog/CatalogLoader.h"
#include "wire/CompactJson.h"
#include "wire/Proof.h"

// The id and key of one account. An id of 0 with an empty key is what a failed registration
// leaves.
struct Player {
  long long id = 0;
  std::string key;
};

class GameServer {
 public:
  // pack: a built pack to serve instead of the fixture pack; clock: the server's time.
  explicit GameServer(const std::optional<std::filesystem::path>& pack = std::nullopt,
                      server::Clock clock = server::systemUnixSeconds)
      : catalog_(pack ? server::catalog::loadCatalog(*pack) : load(pack_)),
        settings_(settingsFor(data_)),
        store_(data_.path()),
        services_(store_, catalog_, settings_, server::accounts::loadSecretKey(settings_.secretFile), std::move(clock)),
        router_(routes(services_)),
        server_(router_) {}

  TestStore& store() { return store_; }
  server::Services& services() { return services_; }
  const server::Settings& settings() const { return settings_; }
  const server::catalog::Catalog& catalog() const { return catalog_; }

  Answer post(const std::string& path, const std::string& body) const {
    auto client = server_.client();
    // With encoding off the path is sent as written, so a test can send %2e%2e%2f and have it
    // arrive in that form.
    client->set_url_encode(false);
    return CatalogServer::answer(client->Post(path.c_str(), body, "text/html"));
  }
  Answer post(const std::string& path, const wire::Json& body) const { return post(path, wire::compact(body)); }
  Answer get(const std::string& path) const {
    auto client = server_.client();
    client->set_url_encode(false);
    return CatalogServer::answer(client->Get(path.c_str()));
  }

  // Reads the system clock even when the constructor was given another one, so the bodies built
  // below carry real time unless login is passed its own t.
  static long long now() { return server::systemUnixSeconds(); }

  // The registration body the client sends.
  static wire::Json registration(const std::string& name, const std::string& password) {
    // One reading serves both the digest and z. Two readings could fall in different seconds and
    // disagree.
    const long long t = now();
    return wire::Json{{"username", name},
                      {"phash", password},
                      {"scc", wire::proofDateDigest(wire::proofDateText("1.0.0", t))},
                      {"z", t}};
  }
  // The log-in body the client sends.
  static wire::Json login(const std::string& name, const std::string& password, long long t = now()) {
    // Registration sends the password itself, but log-in sends a proof made from the password's
    // digest and the date text of t, the same t that goes into z.
    return wire::Json{{"username", name},
                      {"phash", wire::loginProof(wire::passwordDigest(password), wire::proofDateText("1.0.0", t))},
                      {"z", t}};
  }

  // "id|sk" read back; fails the test for any other reply.
  static Player player(const Answer& answer) {
    // Splits at the first bar: "7|abc" gives id 7 and key "abc". EXPECT_NE does not stop the
    // function, so the return below is needed to keep stoll away from text that holds no id.
    const auto bar = answer.body.find('|');
    EXPECT_NE(bar, std::string::npos) << answer.body;
    if (bar == std::string::npos) return {};
    return Player{std::stoll(answer.body.substr(0, bar)), answer.body.substr(bar + 1)};
  }
  Player registerPlayer(const std::string& name, const std::string& password = "secret-word") const {
    return player(post("rgzst/", registration(name, password)));
  }

 private:
  // Runs while catalog_ is being initialised, so pack_ must already exist. The files have to be
  // written before loadCatalog reads them.
  static server::catalog::Catalog load(const TempDir& pack) {
    fixture::writePack(pack.path());
    return server::catalog::loadCatalog(pack.path());
  }
  // The key file lies in the data folder, so it belongs to this one server and lasts no longer
  // than its folder.
  static server::Settings settingsFor(const TempDir& data) {
    server::Settings settings;
    settings.dataDir = data.path();
    settings.secretFile = data.path() / "secret.key";
    return settings;
  }
  static server::api::Router routes(server::Services& services) {
    server::api::Router router;
    services.addRoutes(router);
    return router;
  }

  // Members are built in this order, whatever the initialiser list says: the folders come before
  // the catalog, settings and store that use them, and services_ before the router filled from it.
  // Destruction runs backwards, so server_ goes first while all it serves from still exists. Keep
  // the order when adding a member.
  TempDir pack_;
  TempDir data_;
  const server::catalog::Catalog catalog_;
  const server::Settings settings_;
  TestStore store_;
  server::Services services_;
  const server::api::Router router_;
  TestServer server_;
};
