#pragma once
// Registration ("rgzst/") and log-in ("login/"), each answering "id|sk" when admitted and a
// refusal text without "|" otherwise; and the logged-in player's password change and
// account reset, each answering the text to show.
#include "server/api/Router.h"
#include "server/api/SessionRoutes.h"
#include "server/core/accounts/AccountReset.h"
#include "server/core/accounts/Accounts.h"

namespace server::api {

// accounts must outlive the router.
void addAccountRoutes(Router& router, accounts::Accounts& accounts);
// accounts and reset must outlive the routes' router.
void addAccountChangeRoutes(SessionRoutes& routes, accounts::Accounts& accounts, accounts::AccountReset& reset);

}  // namespace server::api
