/*
 * Ties a caller's callback to one download, through an object that hands on the answer once and
 * then deletes itself.
 */
#include "data/Download.h"

#include "singletons/Requests.h"

Download::Download(Finished finished, QObject* owner) : QObject(owner), _finished(std::move(finished)) {}

void Download::start(Requests& requests, const QString& url, const QString& path, const QString& md5, QObject* owner,
                     Finished finished) {
  auto* download = new Download(std::move(finished), owner);
  requests.server_download(url, download, &Download::finished, path, md5);
}

void Download::finished(bool committed) {
  // Held in a local, so the callback survives even if it destroys the owner, and with it this
  // object, while running.
  Finished finished = std::move(_finished);
  deleteLater();
  finished(committed);
}
