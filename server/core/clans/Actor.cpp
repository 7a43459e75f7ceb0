/*
 * Loads a member's standing from the store for the clan operations to decide on. Rank and rights
 * come from different places: rank is the member's base role, rights are those of the role row
 * that applies to it.
 */
#include "server/core/clans/Actor.h"

#include "server/core/clans/BaseRoles.h"
#include "server/store/RowReader.h"

namespace server::clans {

bool Actor::leads() const { return baseRole == kLeaderRole; }

// The comparison is strict: base role 4 outranks 3 but not another 4.
bool Actor::outranks(long long role) const { return leads() || role < baseRole; }

// The join takes the custom role's row when there is one, else the base role's. A member on base
// role 3 with custom role 7 gets the rights of 7 and still ranks as 3.
std::optional<Actor> actorOf(store::Store& store, long long userId) {
  const auto rows = store.query(
      "SELECT m.id_clan, m.id_role, r.can_disband, r.can_manage, r.can_xp, r.can_invite FROM clan_members m "
      "JOIN clan_roles r ON r.id_clan = m.id_clan AND r.id_role = coalesce(m.id_custom_role, m.id_role) "
      "WHERE m.id_user = ?1",
      {userId});
  if (rows.empty()) return std::nullopt;
  store::RowReader column(rows.front());
  return Actor{.user = userId,
               .clan = column.integer(),
               .baseRole = column.integer(),
               .canDisband = column.integer() != 0,
               .canManage = column.integer() != 0,
               .canXp = column.integer() != 0,
               .canInvite = column.integer() != 0};
}

std::optional<MemberRole> memberRole(store::Store& store, long long clanId, long long userId) {
  const auto rows = store.query("SELECT id_role, id_custom_role FROM clan_members WHERE id_clan = ?1 AND id_user = ?2",
                                {clanId, userId});
  if (rows.empty()) return std::nullopt;
  store::RowReader column(rows.front());
  const long long base = column.integer();
  return MemberRole{.baseRole = base, .customRole = column.integerOrNull()};
}

}  // namespace server::clans
