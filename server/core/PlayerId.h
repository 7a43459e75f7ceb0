#pragma once

namespace server {

// A player as every domain names one: the id of the player's account.
using PlayerId = long long;

}  // namespace server
