#pragma once
// A small game server for the loading screen's tests, on 127.0.0.1: a catalog made here,
// served the way the game server serves it (digest table, records with their hashes,
// pictures, sounds), with ways to break it: a fixed reply for a path, a path held until the
// test lets it go, and a count of the requests each path received.
#include <httplib.h>

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "LoopbackServer.h"
#include "wire/Json.h"
#include "wire/RecordKind.h"

class CatalogFixture {
 public:
  CatalogFixture();
  ~CatalogFixture();
  CatalogFixture(const CatalogFixture&) = delete;
  CatalogFixture& operator=(const CatalogFixture&) = delete;

  QString baseUrl() const;

  // Records as the catalog holds them, without the "hash" the server adds.
  void setRecord(wire::RecordKind kind, qint64 id, wire::Json record);
  wire::Json record(wire::RecordKind kind, qint64 id) const;
  // A picture or sound by the path it is downloaded from.
  void setFile(const std::string& path, QByteArray bytes);
  QByteArray file(const std::string& path) const;

  wire::Json table() const;
  int announcedFiles() const;

  // Paths are compared with repeated slashes collapsed, as the game server routes them.
  void answer(const std::string& path, int status, std::string body);
  void stopAnswering(const std::string& path);
  void hold(const std::string& path);
  void release(const std::string& path);
  int hits(const std::string& path) const;
  int totalHits() const;
  void clearHits();

 private:
  void handle(const httplib::Request& request, httplib::Response& response);
  void serve(const std::string& method, const std::string& path, const std::string& body,
             httplib::Response& response) const;
  // These two expect the lock held.
  wire::Json tableOf() const;
  wire::Json served(wire::RecordKind kind, const wire::Json& record) const;

  mutable std::mutex _mutex;
  std::condition_variable _released;
  std::map<wire::RecordKind, std::map<qint64, wire::Json>> _records;
  std::map<std::string, QByteArray> _files;
  std::map<std::string, std::pair<int, std::string>> _answers;
  std::set<std::string> _held;
  std::map<std::string, int> _hits;
  bool _stopping = false;

  LoopbackServer _loopback;  // last: it stops before the state its handler reads goes
};
