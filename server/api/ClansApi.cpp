#include "server/api/ClansApi.h"

#include "server/api/BodyFields.h"
#include "wire/CompactJson.h"

namespace server::api {
namespace {

Reply clanReply(clans::Clans& clans, long long clanId) {
  const auto clan = clans.clan(clanId);
  return clan ? jsonReply(wire::compact(*clan)) : textReply(kClanRefusal);
}

}  // namespace

void addClanRoutes(Router& router, SessionRoutes& sessionRoutes, clans::Clans& clans) {
  // "/get/clan/" by "infoID" and "get/clan/" by "clanname" are one path once its slashes are
  // collapsed.
  router.post("/get/clan/", kClanRefusal, [&clans](const wire::Json& body) {
    if (!body.contains("infoID") && body.contains("clanname")) {
      const std::optional<std::string> name = textField(body, "clanname");
      if (!name) return textReply(kClanRefusal);
      const std::optional<long long> id = clans.idByName(*name);
      return id ? clanReply(clans, *id) : textReply(kNothingByThatName);
    }
    const std::optional<long long> id = idField(body, "infoID");
    return id ? clanReply(clans, *id) : textReply(kClanRefusal);
  });

  sessionRoutes.postOwn("get/clan/user_permissions", "userID", kClanRefusal,
                        [&clans](const wire::Json& body, PlayerId player) {
                          const std::optional<long long> clan = idField(body, "clanID");
                          const auto permissions = clan ? clans.permissions(player, *clan) : std::nullopt;
                          return permissions ? jsonReply(wire::compact(*permissions)) : textReply(kClanRefusal);
                        });
}

}  // namespace server::api
