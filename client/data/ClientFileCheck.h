#pragma once
// Goes through a digest-table section of client pictures or sounds (name -> entry). A cached
// copy can be used as it is when it exists and, when its entry asks for a check
// ("requireCheck" 1), has the entry's "hash": it counts as one file loaded. Every other name
// is handed to fetch with its cache path and the entry's "hash" ("" when it has none).
#include <QString>

#include <functional>

#include "wire/Json.h"

class CacheFiles;

void checkClientFiles(const wire::Json& entries, CacheFiles& files,
                      const std::function<QString(const QString& name)>& pathOf,
                      const std::function<void(const QString& name, const QString& path, const QString& hash)>& fetch);
