#pragma once
// Every request that carries "sk" is the player's whose session it is; ids in the body
// never stand in for it.
#include <optional>

#include "server/core/accounts/Sessions.h"
#include "wire/Json.h"

namespace server::api {

// The user of the body's session key; nothing for a key that is missing, of the wrong type,
// unknown or expired.
std::optional<long long> sessionUser(const wire::Json& body, accounts::Sessions& sessions);

// The session's user when the body's idKey names that same user; nothing otherwise.
std::optional<long long> sessionUserNamed(const wire::Json& body, const char* idKey, accounts::Sessions& sessions);

}  // namespace server::api
