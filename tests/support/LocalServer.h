#pragma once
// What every end-to-end test starts from: an empty client data folder and the real server on a
// database of its own.
#include <QTemporaryDir>

#include "ServerProcess.h"

struct LocalServer {
  QTemporaryDir home;        // XDG_DATA_HOME of the client
  QTemporaryDir serverData;  // the server's database
  ServerProcess server;

  // Points the client's data folder at home and starts the server on the pack with any
  // further flags; an empty text, or why it did not start.
  QString start(const QStringList& serverFlags = {});
};
