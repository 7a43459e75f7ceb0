#pragma once
// What every catalog and picture service needs to reach the server and the cache.
#include <QString>

#include "singletons/Server.h"

class FileManager;
class LoadProblems;
class Requests;

struct ServiceContext {
  Server& server;
  Requests& requests;
  FileManager& files;
  LoadProblems& problems;
  int recordFetchAttempts;  // fetches of a record before it is reported as failed

  QString url(const QString& path) const { return server.baseUrl + path; }
};
