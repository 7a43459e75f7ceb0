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

}  // namespace server::api
