#pragma once
// What every catalog and picture service needs to reach the server and the cache.
#include <QString>

#include "data/CacheFiles.h"
#include "data/RequestSender.h"

class LoadProblems;

struct ServiceContext {
  QString baseUrl;  // ends in "/"; endpoint paths are appended exactly as written
  RequestSender& requests;
  CacheFiles& files;
  LoadProblems& problems;
  int recordFetchAttempts;  // fetches of a record before it is reported as failed

  QString url(const QString& path) const { return baseUrl + path; }
};
