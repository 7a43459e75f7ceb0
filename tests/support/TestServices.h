#pragma once
// The whole set of global services a test or benchmark runs the client on: the default
// settings with a base URL (by default one that is never reached: the clock is not stepped,
// so requests stay queued and a test hands each record its reply itself) over a data
// directory (by default a temporary one of its own).
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "TestRecords.h"
#include "platform/ClientSettings.h"
#include "singletons/GlobalServices.h"

class TestServices {
 public:
  static constexpr const char* kNeverReached = "http://127.0.0.1:9/";

  explicit TestServices(const QString& baseUrl = QString::fromLatin1(kNeverReached), int recordFetchAttempts = 3);
  // Settings of the test's own; an empty dataDir is a temporary one of its own.
  TestServices(const ClientSettings& settings, const QString& dataDir);
  ~TestServices();
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

  // The default settings on baseUrl.
  static ClientSettings settingsFor(const QString& baseUrl);

  GlobalServices& operator*() const { return *_services; }
  GlobalServices* operator->() const { return _services.get(); }
  QString dataDir() const { return _dataDir; }

  int queuedRequests() const;
  int queuedDownloads() const;
  int filesLoaded() const;

 private:
  QTemporaryDir _dir;
  QString _dataDir;
  std::unique_ptr<GlobalServices> _services;
};
