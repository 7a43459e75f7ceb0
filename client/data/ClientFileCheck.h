#pragma once
// Whether a cached client picture or sound can be used as it is: it exists and, when its
// digest-table entry asks for a check ("requireCheck" 1), has the entry's "hash".
#include <QString>

#include "wire/Json.h"

bool cachedCopyServes(const QString& path, const wire::Json& entry);

// The entry's "hash", "" when it has none.
QString entryHash(const wire::Json& entry);
