/*
 * Sends the requests of user records and routes each reply to the matching response method of the
 * record. The session key is read anew for each request, and the record itself is passed along as
 * the receiver.
 */
#include "data/users/Users.h"

#include "data/CacheFiles.h"
#include "data/clans/Clan.h"
#include "wire/CompactJson.h"

// Links is copied, but it holds references, so the services and the session behind it must outlive
// this object.
Users::Users(ServiceContext& context, Links links, QObject* parent)
    : AccountService(context, QStringLiteral("/get/user/pics/"), parent), _links(links) {}

void Users::loadUserpics(const QString& digest) {
  loadDefaultPicture({"/get/user/default_userpic.png", context().files.getUserpicPath(), "default user picture"},
                     digest);
}

wire::Json Users::skValue() const { return _links.session.skValue(); }

// The reply goes through load, the path of a first load. The lambda holds only a reference, which
// relies on the reply being dropped once the record is gone.
void Users::fetch(User& user) {
  context().requests.server_request(context().url(QStringLiteral("/get/user/")),
                                    wire::Json{{"infoID", std::to_string(user.id())}, {"sk", skValue()}}, &user,
                                    [&user](const QString& reply) { user.load(wire::parse(reply.toStdString())); });
}

// Asks the same address as fetch, but the reply is merged into the kept object and ends in
// data_updated.
void Users::refresh(User& user) {
  context().requests.server_request(context().url(QStringLiteral("/get/user/")),
                                    wire::Json{{"infoID", user.id()}, {"sk", skValue()}}, &user,
                                    [&user](const QString& reply) { user._update_data_response(reply); });
}

// Asks for the logged-in player's id, or the record's own when nobody is logged in; the reply
// always goes to the record passed in.
void Users::refreshCharsAndMissions(User& user) {
  const User* logged = _links.session.loggedUser();
  const qint64 loggedId = logged ? logged->getID() : user.id();
  context().requests.server_request(context().url(QStringLiteral("/get/user/charsnmissions")),
                                    wire::Json{{"userID", loggedId}, {"sk", skValue()}}, &user,
                                    [&user](const QString& reply) { user._chars_missions_response(reply); });
}

void Users::saveTeam(User& user, const QString& team) {
  context().requests.server_request(
      context().url(QStringLiteral("set/team/")),
      wire::Json{{"userID", std::to_string(user.id())}, {"team", team.toStdString()}, {"sk", skValue()}}, &user,
      [&user](const QString& reply) { user._team_response(reply); });
}

// The reply carries no check against the clan asked about: it is simply stored as the record's
// current permissions.
void Users::fetchClanPermissions(User& user, const Clan& clan) {
  context().requests.server_request(context().url(QStringLiteral("get/clan/user_permissions")),
                                    wire::Json{{"userID", std::to_string(user.id())},
                                               {"clanID", std::to_string(clan.getID())},
                                               {"sk", skValue()}},
                                    &user, [&user](const QString& reply) { user._permissions_response(reply); });
}
