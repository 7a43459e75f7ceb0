#pragma once
// The digest of a held match state that the poll sends as "h": the lower-case hex MD5 of the
// hex MD5 of the state's compact text without "chat", followed by its "turn".
#include <QString>

#include "wire/Json.h"

QString stateDigest(const wire::Json& state);
