#pragma once
// The two settings every request needs.
#include <QString>

#include <utility>

class Server {
 public:
  Server(QString baseUrl, QString version) : baseUrl(std::move(baseUrl)), version(std::move(version)) {}

  QString baseUrl;  // ends in "/"; endpoint paths are appended exactly as written
  QString version;  // mixed into the log-in proofs
};
