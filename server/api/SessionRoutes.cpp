#include "server/api/SessionRoutes.h"

#include <optional>

#include "server/api/BodyFields.h"

namespace server::api {

SessionRoutes::SessionRoutes(Router& router, accounts::Sessions& sessions) : router_(router), sessions_(sessions) {}

void SessionRoutes::post(std::string_view path, std::string refusal, Handler handler) {
  router_.post(path, refusal,
               [&sessions = sessions_, refusal, handler = std::move(handler)](const wire::Json& body) {
                 const std::optional<std::string> key = textField(body, "sk");
                 const std::optional<PlayerId> player = key ? sessions.userOf(*key) : std::nullopt;
                 return player ? handler(body, *player) : textReply(refusal);
               });
}

void SessionRoutes::postReading(std::string_view path, std::string refusal, Handler handler) {
  router_.post(path, refusal,
               [&sessions = sessions_, refusal, handler = std::move(handler)](const wire::Json& body) {
                 const std::optional<std::string> key = textField(body, "sk");
                 std::optional<Reply> reply;
                 if (key) sessions.readAs(*key, [&](PlayerId player) { reply = handler(body, player); });
                 return reply ? std::move(*reply) : textReply(refusal);
               });
}

void SessionRoutes::postOwn(std::string_view path, std::string ownerKey, std::string refusal, Handler handler) {
  post(path, refusal,
       [ownerKey = std::move(ownerKey), refusal, handler = std::move(handler)](const wire::Json& body, PlayerId player) {
         return idField(body, ownerKey) == player ? handler(body, player) : textReply(refusal);
       });
}

}  // namespace server::api
