#pragma once
// Registration ("rgzst/") and log-in ("login/"), each answering "id|sk" when admitted and a
// refusal text without "|" otherwise.
#include "server/api/Router.h"
#include "server/core/accounts/Accounts.h"

namespace server::api {

// accounts must outlive the router.
void addAccountRoutes(Router& router, accounts::Accounts& accounts);

}  // namespace server::api
