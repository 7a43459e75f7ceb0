#pragma once
// The routes of requests that carry "sk": the session is resolved once, before the handler,
// which gets the session's player. Ids in the body never stand in for that check.
#include <functional>
#include <string>
#include <string_view>

#include "server/api/Router.h"
#include "server/core/PlayerId.h"
#include "server/core/accounts/Sessions.h"

namespace server::api {

class SessionRoutes {
 public:
  using Handler = std::function<Reply(const wire::Json& body, PlayerId player)>;

  // sessions must outlive the router.
  SessionRoutes(Router& router, accounts::Sessions& sessions);

  // The handler runs for a body whose "sk" is a live session; any other body gets refusal.
  void post(std::string_view path, std::string refusal, Handler handler);
  // The same for a handler that only reads: it sees the store on one snapshot with the
  // session's check.
  void postReading(std::string_view path, std::string refusal, Handler handler);
  // The same for the player's own records: also refused unless the body's ownerKey holds the
  // session's player's id.
  void postOwn(std::string_view path, std::string ownerKey, std::string refusal, Handler handler);

 private:
  Router& router_;
  accounts::Sessions& sessions_;
};

}  // namespace server::api
