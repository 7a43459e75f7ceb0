/*
 * Prepares an end-to-end test: checks both temporary folders, points the client's data at one,
 * then starts the server on the other.
 */
#include "LocalServer.h"

#include <QCoreApplication>

QString LocalServer::start(const QStringList& serverFlags) {
  if (!home.isValid() || !serverData.isValid()) return QStringLiteral("no temporary folder");
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  QCoreApplication::setApplicationName(QStringLiteral("triad"));
  if (!server.start(TRIAD_SERVER_BINARY, TRIAD_CONTENT_PACK, serverData.path(), serverFlags)) return server.error();
  return {};
}
