#include "data/ClientFileCheck.h"

#include "data/CacheFiles.h"
#include "wire/Fields.h"

namespace {

QString entryHash(const wire::Json& entry) { return QString::fromStdString(wire::textOr(entry, "hash", "")); }

bool cachedCopyServes(const QString& path, const wire::Json& entry) {
  if (!CacheFiles::fileExists(path)) return false;
  if (wire::wholeOr(entry, "requireCheck", 0) != 1) return true;
  return CacheFiles::md5OfFile(path) == entryHash(entry);
}

}  // namespace

void checkClientFiles(const wire::Json& entries, CacheFiles& files,
                      const std::function<QString(const QString& name)>& pathOf,
                      const std::function<void(const QString& name, const QString& path, const QString& hash)>& fetch) {
  if (!entries.is_object()) return;
  for (const auto& [key, entry] : entries.items()) {
    const QString name = QString::fromStdString(key);
    const QString path = pathOf(name);
    if (cachedCopyServes(path, entry)) {
      files.addFileLoaded();
    } else {
      fetch(name, path, entryHash(entry));
    }
  }
}
