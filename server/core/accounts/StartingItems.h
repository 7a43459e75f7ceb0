#pragma once
// What every account holds when it starts: the public characters and the first title. A
// registration grants them, and a reset grants them again.
#include "server/core/PlayerId.h"
#include "server/core/catalog/Roster.h"
#include "server/store/Store.h"

namespace server::accounts {

// Adds the starting items to the player's; items the player has already stay.
void grantStartingItems(store::Store& store, const catalog::Roster& roster, PlayerId player);

}  // namespace server::accounts
