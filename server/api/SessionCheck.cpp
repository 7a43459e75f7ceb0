#include "server/api/SessionCheck.h"

#include "server/api/BodyFields.h"

namespace server::api {

std::optional<long long> sessionUser(const wire::Json& body, accounts::Sessions& sessions) {
  const std::optional<std::string> key = textField(body, "sk");
  if (!key) return std::nullopt;
  return sessions.userOf(*key);
}

std::optional<long long> sessionUserNamed(const wire::Json& body, const char* idKey, accounts::Sessions& sessions) {
  const std::optional<long long> user = sessionUser(body, sessions);
  if (!user || idField(body, idKey) != user) return std::nullopt;
  return user;
}

}  // namespace server::api
