#include "server/api/UsersApi.h"

#include "server/api/BodyFields.h"
#include "wire/CompactJson.h"

namespace server::api {
namespace {

Reply userReply(users::Users& users, long long userId, PlayerId viewer) {
  const auto user = users.user(userId, userId == viewer ? users::Viewer::Owner : users::Viewer::Other);
  return user ? jsonReply(wire::compact(*user)) : textReply(kUserRefusal);
}

}  // namespace

void addUserRoutes(SessionRoutes& routes, users::Users& users) {
  // "/get/user/" by "infoID" and "get/user/" by "username" are one path once its slashes are
  // collapsed.
  routes.postReading("/get/user/", kUserRefusal, [&users](const wire::Json& body, PlayerId viewer) {
    if (!body.contains("infoID") && body.contains("username")) {
      const std::optional<std::string> name = textField(body, "username");
      if (!name) return textReply(kUserRefusal);
      const std::optional<long long> id = users.idByName(*name);
      return id ? userReply(users, *id, viewer) : textReply(kNothingByThatName);
    }
    const std::optional<long long> id = idField(body, "infoID");
    return id ? userReply(users, *id, viewer) : textReply(kUserRefusal);
  });

  routes.postOwn("/get/user/charsnmissions", "userID", kUserRefusal, [&users](const wire::Json&, PlayerId player) {
    return jsonReply(wire::compact(users.charactersAndMissions(player)));
  });

  routes.postOwn("set/team/", "userID", kUserRefusal, [&users](const wire::Json& body, PlayerId player) {
    const std::optional<std::string> team = textField(body, "team");
    return team && users.saveTeam(player, *team) ? textReply(kTeamSaved) : textReply(kUserRefusal);
  });

  routes.postOwn("/set/hide_team/", "userID", kUserRefusal, [&users](const wire::Json& body, PlayerId player) {
    const std::optional<long long> hide = wholeField(body, "hide");
    const bool valid = hide && (*hide == 0 || *hide == 1);
    return valid && users.setHideTeam(player, *hide == 1) ? textReply(kTeamSaved) : textReply(kUserRefusal);
  });

  routes.postOwn("/set/title/", "userID", kUserRefusal, [&users](const wire::Json& body, PlayerId player) {
    const std::optional<long long> title = wholeField(body, "title");
    return title && users.setTitle(player, *title) ? textReply(kTeamSaved) : textReply(kUserRefusal);
  });
}

}  // namespace server::api
