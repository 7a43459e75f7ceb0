// Joining, leaving and inviting.
#include "server/core/clans/Actor.h"
#include "server/core/clans/BaseRoles.h"
#include "server/core/clans/Clans.h"
#include "server/store/RowReader.h"

namespace server::clans {
namespace {

// Base role of whoever joins by invitation. It carries no rights, so a newcomer can do nothing for
// the clan until a role change.
inline constexpr int kNewcomerRole = 1;

}  // namespace

bool Clans::inviteBy(long long actorId, long long invitedId) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    if (!actor || !actor->canInvite) return false;
    // An id that belongs to no user is refused before anything is written.
    if (store_.query("SELECT id_user FROM users WHERE id_user = ?1", {invitedId}).empty()) return false;
    if (clanOf(invitedId)) return false;
    // False here too when the insert adds no row, so a repeated invitation that conflicts with a
    // pending one is reported as refused.
    return invite(actor->clan, invitedId, actorId);
  });
}

// Returns the joined clan's name. The variable is set only after the last statement, so each
// refusal leaves it empty.
std::optional<std::string> Clans::accept(long long actorId, long long clanId) {
  std::optional<std::string> joined;
  change([&] {
    if (clanOf(actorId)) return false;
    // The invitation itself is the permission to join: without a row for this clan and this user
    // nothing happens.
    const auto rows = store_.query(
        "SELECT c.name FROM clan_invites i JOIN clans c ON c.id_clan = i.id_clan "
        "WHERE i.id_clan = ?1 AND i.id_user = ?2",
        {clanId, actorId});
    if (rows.empty() || !addMember(clanId, actorId, kNewcomerRole)) return false;
    // Drops the invitations of all clans, not just this one, because a member cannot accept
    // another.
    store_.query("DELETE FROM clan_invites WHERE id_user = ?1", {actorId});
    joined = rows.front().text(0);
    return true;
  });
  return joined;
}

// Needs no rights check, as the row is matched by the actor's own id. RETURNING tells whether
// there was an invitation to delete.
bool Clans::reject(long long actorId, long long clanId) {
  return change([&] {
    return !store_
                .query("DELETE FROM clan_invites WHERE id_clan = ?1 AND id_user = ?2 RETURNING id_clan_invite",
                       {clanId, actorId})
                .empty();
  });
}

// Takes both the manage and the invite right. All three ids must match one row, and the clan is
// the actor's own, so an invitation of another clan is never found.
bool Clans::cancel(long long actorId, long long invitedId, long long invitationId) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    if (!actor || !actor->canManage || !actor->canInvite) return false;
    return !store_
                .query("DELETE FROM clan_invites WHERE id_clan_invite = ?1 AND id_clan = ?2 AND id_user = ?3 "
                       "RETURNING id_clan_invite",
                       {invitationId, actor->clan, invitedId})
                .empty();
  });
}

bool Clans::leave(long long actorId) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    // A leader is refused here and has to name a successor or disband, which keeps the clan from
    // being left without one.
    if (!actor || actor->leads()) return false;
    store_.query("DELETE FROM clan_members WHERE id_user = ?1", {actorId});
    return true;
  });
}

bool Clans::leaveAsLeader(long long actorId, long long successorId) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    if (!actor || !actor->leads() || successorId == actorId) return false;
    // The successor must already be a member of the same clan.
    if (!memberRole(store_, actor->clan, successorId)) return false;
    store_.query("DELETE FROM clan_members WHERE id_user = ?1", {actorId});
    // Clearing the custom role matters: actorOf() prefers it, so the new leader would otherwise
    // keep that role's rights instead of those of base role 5.
    store_.query("UPDATE clan_members SET id_role = ?1, id_custom_role = NULL WHERE id_user = ?2",
                 {kLeaderRole, successorId});
    return true;
  });
}

// Decided by the disband right, not by base role. The actor is read first because its own
// membership row is among those deleted.
bool Clans::disband(long long actorId) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    if (!actor || !actor->canDisband) return false;
    // Rows that refer to the clan go first and the clan itself last. Table names cannot be bound
    // as parameters, hence the fixed list joined into the text.
    for (const char* table : {"clan_invites", "clan_members", "clan_roles", "clans"}) {
      store_.query("DELETE FROM " + std::string(table) + " WHERE id_clan = ?1", {actor->clan});
    }
    return true;
  });
}

// Base role 4 can remove members on 1 to 3 but not another 4, and nobody can remove the leader.
// Removing oneself is refused; that is what leave() is for.
bool Clans::remove(long long actorId, long long memberId) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    if (!actor || !actor->canManage || memberId == actorId) return false;
    const std::optional<MemberRole> member = memberRole(store_, actor->clan, memberId);
    if (!member || member->baseRole == kLeaderRole || !actor->outranks(member->baseRole)) return false;
    store_.query("DELETE FROM clan_members WHERE id_user = ?1", {memberId});
    return true;
  });
}

}  // namespace server::clans
