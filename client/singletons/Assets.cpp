/*
 * Hands the digest table to the shared file check with two callbacks, one giving a picture's cache
 * path and one queuing its download. A committed download moves the loading counter on; a failed
 * one is reported as a problem and adds nothing to the count.
 */
#include "singletons/Assets.h"

#include "data/ClientFileCheck.h"
#include "data/LoadProblems.h"
#include "data/ServiceContext.h"
#include "singletons/FileManager.h"
#include "singletons/Requests.h"

Assets::Assets(ServiceContext& context, QObject* parent) : QObject(parent), _context(context) {}

void Assets::loadAssets(const wire::Json& assets) {
  checkClientFiles(
      assets, _context.files, [this](const QString& name) { return _context.files.getAssetPath(name); },
      [this](const QString& name, const QString& path, const QString& hash) { update(name, path, hash); });
}

void Assets::update(const QString& name, const QString& path, const QString& hash) {
  // The callback holds its own copy of the name, because the caller's reference may be gone by the
  // time the download ends.
  _context.requests.server_download(_context.url("/get/client_assets/" + name + ".png"), path, hash, this,
                                    [this, name](bool committed) { request_response_asset(name, committed); });
}

void Assets::request_response_asset(const QString& name, bool committed) {
  if (committed) {
    _context.files.addFileLoaded();
  } else {
    _context.problems.report(QStringLiteral("The client picture \"%1\" could not be downloaded.").arg(name));
  }
}

bool Assets::is_asset_loaded(const QString& name) const {
  return FileManager::fileExists(_context.files.getAssetPath(name));
}
