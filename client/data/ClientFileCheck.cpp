#include "data/ClientFileCheck.h"

#include "singletons/FileManager.h"
#include "wire/Fields.h"

QString entryHash(const wire::Json& entry) { return QString::fromStdString(wire::textOr(entry, "hash", "")); }

bool cachedCopyServes(const QString& path, const wire::Json& entry) {
  if (!FileManager::fileExists(path)) return false;
  if (wire::wholeOr(entry, "requireCheck", 0) != 1) return true;
  return FileManager::md5OfFile(path) == entryHash(entry);
}
