/*
 * Inserts a row for each public character and one for the title, leaving existing rows alone, so a
 * second grant changes nothing. It opens no transaction itself; registerAccount calls it inside
 * its own.
 */
#include "server/core/accounts/StartingItems.h"

namespace server::accounts {
namespace {

constexpr long long kStartingTitle = 0;

}  // namespace

void grantStartingItems(store::Store& store, const catalog::Roster& roster, PlayerId player) {
  for (const long long character : roster.publicIds) {
    store.query("INSERT INTO user_characters (id_user, id_character) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
                {player, character});
  }
  store.query("INSERT INTO user_titles (id_user, id_title) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
              {player, kStartingTitle});
}

}  // namespace server::accounts
