// triad-server: serves the catalog pack and keeps the game's shared state in its store.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/NewsCommand.h"
#include "server/Services.h"
#include "server/Settings.h"
#include "server/api/HttpServer.h"
#include "server/api/Router.h"
#include "server/core/catalog/CatalogLoader.h"
#include "server/core/accounts/SecretKey.h"
#include "server/core/catalog/PackError.h"
#include "server/core/news/PackNews.h"
#include "server/store/OpenStore.h"

namespace {

int fail(const std::string& message) {
  std::cerr << "triad-server: " << message << std::endl;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "news") {
    return server::runNewsCommand({argv + 2, argv + argc}, server::Environment::current());
  }
  const server::SettingsOutcome outcome =
      server::parseSettings({argv + 1, argv + argc}, server::Environment::current());
  if (outcome.helpAsked) {
    std::cout << server::usageText();
    return 0;
  }
  if (!outcome.settings) {
    std::cerr << "triad-server: " << outcome.error << " (see --help)" << std::endl;
    return 2;
  }
  const server::Settings& settings = *outcome.settings;

  // What the server makes (its data folder, database and stored files) is its own alone.
  ::umask(077);
  // Every open connection holds a descriptor: take as many as the system allows.
  if (rlimit files{}; ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
  }

  // Blocked before any thread starts, so every thread inherits the mask and only the
  // waiting thread below receives the stop signals.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  std::unique_ptr<server::store::Store> store;
  std::optional<server::catalog::Catalog> catalog;
  std::string secretKey;
  try {
    std::filesystem::create_directories(settings.dataDir);
    // Opened at start so the migrations run before the first request.
    store = server::store::openStore(settings.store, settings.dataDir, static_cast<std::size_t>(settings.storePool));
    catalog.emplace(server::catalog::loadCatalog(settings.contentDir));
    secretKey = server::accounts::loadSecretKey(settings.secretFile);
    server::news::News(*store).seedWhenEmpty(server::news::readPackNews(settings.contentDir));
  } catch (const std::filesystem::filesystem_error& error) {
    return fail(error.what());
  } catch (const server::store::StoreError& error) {
    return fail(std::string("store: ") + error.what());
  } catch (const server::catalog::PackError& error) {
    return fail(std::string("content pack: ") + error.what());
  } catch (const server::accounts::SecretKeyError& error) {
    return fail(std::string("secret key: ") + error.what());
  }

  server::Services services(*store, *catalog, settings, std::move(secretKey));
  server::api::Router router;
  services.addRoutes(router);
  server::api::HttpServer http(router, settings.http);
  const std::optional<int> port = http.bind(settings.host, settings.port);
  if (!port) return fail("cannot listen on " + settings.host + ":" + std::to_string(settings.port));
  const bool ipv6 = settings.host.find(':') != std::string::npos;
  std::cout << "triad-server listening on " << (ipv6 ? "[" + settings.host + "]" : settings.host) << ":" << *port
            << std::endl;

  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    http.stop();
  });
  http.run();
  // Wakes the waiting thread when the server ended without a signal.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  std::cout << "triad-server stopped" << std::endl;
  return 0;
}
