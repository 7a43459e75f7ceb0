/*
 * Builds the client's global services on a data directory and exposes a few of their counters.
 */
#include "TestServices.h"

#include "singletons/FileManager.h"
#include "singletons/Requests.h"

TestServices::TestServices(const QString& baseUrl, int recordFetchAttempts) : _dataDir(_dir.path()) {
  ClientSettings settings = settingsFor(baseUrl);
  settings.recordFetchAttempts = recordFetchAttempts;
  _services = std::make_unique<GlobalServices>(settings, _dataDir);
}

// _dir is declared before _dataDir, so its path exists when this picks it. The services are
// declared last and go first, before the temporary folder is removed.
TestServices::TestServices(const ClientSettings& settings, const QString& dataDir)
    : _dataDir(dataDir.isEmpty() ? _dir.path() : dataDir) {
  _services = std::make_unique<GlobalServices>(settings, _dataDir);
}

TestServices::~TestServices() = default;

// Changes only the base URL; HttpPlayer also reads the client version from here.
ClientSettings TestServices::settingsFor(const QString& baseUrl) {
  ClientSettings settings = ClientSettings::defaults();
  settings.baseUrl = baseUrl;
  return settings;
}

int TestServices::queuedRequests() const { return _services->requests().queued(Requests::Pool::Server); }

int TestServices::queuedDownloads() const { return _services->requests().queued(Requests::Pool::Download); }

int TestServices::filesLoaded() const { return _services->fileManager().filesLoaded(); }
