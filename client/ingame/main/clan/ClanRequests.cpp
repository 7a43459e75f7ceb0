/*
 * Builds the JSON bodies of clan requests from the logged-in user's state at the moment of the
 * call, and posts them to the server's base URL plus a path. Both body builders go through one
 * helper, so key order is decided in one place.
 */
#include "ingame/main/clan/ClanRequests.h"

#include "data/clans/Clan.h"
#include "data/users/User.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"

namespace {

const User* player() { return services().loggedUser().current_user.get(); }

// An empty clan leaves "clanID" out, while ownClanBody passes ownClan(), so without a clan the key
// is still sent, as 0.
wire::Json withPlayer(ClanRequests::Keys keys, const std::optional<qint64>& clan) {
  wire::Json body = wire::Json::object();
  body["userID"] = player() != nullptr ? player()->getID() : 0;
  if (clan) body["clanID"] = *clan;
  for (const auto& [key, value] : keys) body[key] = value;
  body["sk"] = services().loggedUser().skValue();
  return body;
}

}  // namespace

wire::Json ClanRequests::playerBody(Keys keys) { return withPlayer(keys, std::nullopt); }

wire::Json ClanRequests::ownClanBody(Keys keys) { return withPlayer(keys, ownClan()); }

qint64 ClanRequests::ownClan() { return ownClanId().value_or(0); }

// Both the user and its clan may be null, so both are checked before the id is read.
std::optional<qint64> ClanRequests::ownClanId() {
  if (player() == nullptr || player()->getClan() == nullptr) return std::nullopt;
  return player()->getClan()->getID();
}

void ClanRequests::post(const QString& path, const wire::Json& body, QObject* guard,
                        std::function<void(const QString&)> done) {
  services().requests().server_request(services().server().baseUrl + path, body, guard, std::move(done));
}

bool ClanRequests::stored(const QString& reply) { return !reply.isEmpty() && reply != QLatin1String("F"); }
