#include "server/api/AccountsApi.h"

#include <string>

#include "server/api/BodyFields.h"
#include "server/core/accounts/AccountRules.h"

namespace server::api {
namespace {

Reply answer(const accounts::AccountOutcome& outcome) {
  if (!outcome.admission) return textReply(outcome.refusal);
  return textReply(std::to_string(outcome.admission->userId) + "|" + outcome.admission->sessionKey);
}

}  // namespace

void addAccountRoutes(Router& router, accounts::Accounts& accounts) {
  router.post("rgzst/", accounts::kInvalidRequest, [&accounts](const wire::Json& body) {
    return answer(accounts.registerAccount(accounts::RegistrationForm{
        textField(body, "username"), textField(body, "phash"), textField(body, "scc"), wholeField(body, "z")}));
  });
  router.postFrom("login/", accounts::kInvalidCredentials, [&accounts](const wire::Json& body, std::string_view peer) {
    return answer(accounts.logIn(accounts::LoginForm{textField(body, "username"), textField(body, "phash"),
                                                     wholeField(body, "z"), std::string(peer)}));
  });
}

void addAccountChangeRoutes(SessionRoutes& routes, accounts::Accounts& accounts, accounts::AccountReset& reset) {
  routes.postOwn("/set/change_pass/", "userIDChPs", accounts::kLogInAgain,
                 [&accounts](const wire::Json& body, PlayerId player) {
                   // The route let the body through on its live "sk": that session stays.
                   const std::string sessionKey = textField(body, "sk").value_or("");
                   return textReply(accounts.changePassword(
                       player, sessionKey,
                       accounts::PasswordChangeForm{textField(body, "oldphash"), textField(body, "newphash"),
                                                    wholeField(body, "z"), textField(body, "scc")}));
                 });
  routes.postOwn("set/reset_account/", "userIDReset", accounts::kLogInAgain,
                 [&reset](const wire::Json& body, PlayerId player) {
                   return textReply(reset.reset(player, textField(body, "th")));
                 });
}

}  // namespace server::api
