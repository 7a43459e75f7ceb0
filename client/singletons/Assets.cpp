#include "singletons/Assets.h"

#include "data/ClientFileCheck.h"
#include "data/Download.h"
#include "data/LoadProblems.h"
#include "data/ServiceContext.h"
#include "singletons/FileManager.h"

Assets::Assets(ServiceContext& context, QObject* parent) : QObject(parent), _context(context) {}

void Assets::loadAssets(const wire::Json& assets) {
  if (!assets.is_object()) return;
  for (const auto& [key, entry] : assets.items()) {
    const QString name = QString::fromStdString(key);
    const QString path = _context.files.getAssetPath(name);
    if (cachedCopyServes(path, entry)) {
      _context.files.addFileLoaded();
    } else {
      update(name, path, entryHash(entry));
    }
  }
}

void Assets::update(const QString& name, const QString& path, const QString& hash) {
  Download::start(_context.requests, _context.url("/get/client_assets/" + name + ".png"), path, hash, this,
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
