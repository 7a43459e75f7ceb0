/*
 * Decides for each entry of a section whether the cached file counts as loaded or goes to fetch,
 * and compares digests only where the entry asks for it.
 */
#include "data/ClientFileCheck.h"

#include "data/CacheFiles.h"
#include "wire/Fields.h"

namespace {

QString entryHash(const wire::Json& entry) { return QString::fromStdString(wire::textOr(entry, "hash", "")); }

}  // namespace

void checkClientFiles(const wire::Json& entries, CacheFiles& files,
                      const std::function<QString(const QString& name)>& pathOf,
                      const std::function<void(const QString& name, const QString& path, const QString& hash)>& fetch) {
  if (!entries.is_object()) return;
  for (const auto& [key, entry] : entries.items()) {
    const QString name = QString::fromStdString(key);
    const QString path = pathOf(name);
    const QString hash = entryHash(entry);
    if (!CacheFiles::fileExists(path)) {
      fetch(name, path, hash);
    } else if (wire::wholeOr(entry, "requireCheck", 0) != 1) {
      files.addFileLoaded();
    } else {
      // The answer may come after this function has returned, so the callback owns copies of
      // fetch, name, path and hash. files is held by reference and must outlive the check.
      files.checkDigest(path, [&files, fetch, name, path, hash](const QString& cached) {
        if (cached == hash) {
          files.addFileLoaded();
        } else {
          fetch(name, path, hash);
        }
      });
    }
  }
}
