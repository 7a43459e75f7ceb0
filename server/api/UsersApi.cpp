#include "server/api/UsersApi.h"

#include "server/api/BodyFields.h"
#include "server/api/SessionCheck.h"
#include "wire/CompactJson.h"

namespace server::api {
namespace {

Reply userReply(users::Users& users, long long userId, long long viewer) {
  const auto user = users.user(userId, userId == viewer ? users::Viewer::Owner : users::Viewer::Other);
  return user ? jsonReply(wire::compact(*user)) : textReply(kUserRefusal);
}

}  // namespace

void addUserRoutes(Router& router, users::Users& users, accounts::Sessions& sessions) {
  // "/get/user/" by "infoID" and "get/user/" by "username" are one path once its slashes are
  // collapsed.
  router.post("/get/user/", kUserRefusal, [&users, &sessions](const wire::Json& body) {
    const std::optional<long long> viewer = sessionUser(body, sessions);
    if (!viewer) return textReply(kUserRefusal);
    if (!body.contains("infoID") && body.contains("username")) {
      const std::optional<std::string> name = textField(body, "username");
      if (!name) return textReply(kUserRefusal);
      const std::optional<long long> id = users.idByName(*name);
      return id ? userReply(users, *id, *viewer) : textReply(kNothingByThatName);
    }
    const std::optional<long long> id = idField(body, "infoID");
    return id ? userReply(users, *id, *viewer) : textReply(kUserRefusal);
  });

  router.post("/get/user/charsnmissions", kUserRefusal, [&users, &sessions](const wire::Json& body) {
    const std::optional<long long> user = sessionUserNamed(body, "userID", sessions);
    if (!user) return textReply(kUserRefusal);
    return jsonReply(wire::compact(users.charactersAndMissions(*user)));
  });

  router.post("set/team/", kUserRefusal, [&users, &sessions](const wire::Json& body) {
    const std::optional<long long> user = sessionUserNamed(body, "userID", sessions);
    const std::optional<std::string> team = textField(body, "team");
    if (!user || !team || !users.saveTeam(*user, *team)) return textReply(kUserRefusal);
    return textReply(kTeamSaved);
  });
}

}  // namespace server::api
