// What a member with the manage right changes in the clan: its roles, the members' roles
// and its bio. Nobody raises a member, a role or themselves to their own base role or
// above; only the leader touches what stands on base role 5.
#include "server/core/clans/Actor.h"
#include "server/core/clans/BaseRoles.h"
#include "server/core/clans/ClanTexts.h"
#include "server/core/clans/Clans.h"
#include "server/store/RowReader.h"

namespace server::clans {
namespace {

const char* column(RoleFlag flag) {
  switch (flag) {
    case RoleFlag::Xp: return "can_xp";
    case RoleFlag::Invite: return "can_invite";
    case RoleFlag::Manage: return "can_manage";
  }
  return "can_xp";
}

bool isCustomRole(long long roleId) { return roleId > kLeaderRole; }

// The base role a role of the clan stands on; nothing when the clan has no such role.
std::optional<long long> baseOf(store::Store& store, long long clanId, long long roleId) {
  return store::onlyInteger(
      store.query("SELECT role_base FROM clan_roles WHERE id_clan = ?1 AND id_role = ?2", {clanId, roleId}));
}

// Whether the actor may edit or delete a custom role on that base role.
bool mayEdit(const Actor& actor, long long baseRole) {
  return baseRole == kLeaderRole ? actor.canDisband : actor.outranks(baseRole);
}

bool hasHolders(store::Store& store, long long clanId, long long roleId) {
  return !store.query("SELECT id_user FROM clan_members WHERE id_clan = ?1 AND id_custom_role = ?2", {clanId, roleId})
              .empty();
}

}  // namespace

// The clan's base roles 1 to 5 are always there, so a new role's id is above 5.
bool Clans::newRole(long long actorId) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    if (!actor || !actor->canManage) return false;
    return !store_
                .query("INSERT INTO clan_roles (id_clan, id_role, role_base, role_name) "
                       "SELECT ?1, max(id_role) + 1, 1, 'New Role' FROM clan_roles WHERE id_clan = ?1 "
                       "ON CONFLICT DO NOTHING RETURNING id_role",
                       {actor->clan})
                .empty();
  });
}

bool Clans::updateRole(long long actorId, long long roleId, const RoleChange& roleChange) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    if (!actor || !actor->canManage || !isCustomRole(roleId)) return false;
    const std::optional<long long> base = baseOf(store_, actor->clan, roleId);
    if (!base || !mayEdit(*actor, *base)) return false;

    if (const auto* flag = std::get_if<FlagChange>(&roleChange)) {
      // The manage right of a role on base role 5 goes with it.
      if (flag->flag == RoleFlag::Manage && *base == kLeaderRole) return false;
      store_.query("UPDATE clan_roles SET " + std::string(column(flag->flag)) +
                       " = ?3 WHERE id_clan = ?1 AND id_role = ?2",
                   {actor->clan, roleId, std::int64_t{flag->on ? 1 : 0}});
      return true;
    }
    if (const auto* name = std::get_if<NameChange>(&roleChange)) {
      if (nameFault(name->name, kMaxRoleName) != NameFault::None) return false;
      store_.query("UPDATE clan_roles SET role_name = ?3 WHERE id_clan = ?1 AND id_role = ?2",
                   {actor->clan, roleId, name->name});
      return true;
    }
    const long long next = std::get<BaseChange>(roleChange).baseRole;
    if (next < 1 || next > kLeaderRole || !mayEdit(*actor, next)) return false;
    // Holders move with the role, so the leader's role keeps base role 5 and nobody else's
    // reaches it.
    if ((next == kLeaderRole) != (*base == kLeaderRole) && hasHolders(store_, actor->clan, roleId)) return false;
    const bool leading = next == kLeaderRole;
    store_.query("UPDATE clan_roles SET role_base = ?3, can_disband = ?4 WHERE id_clan = ?1 AND id_role = ?2",
                 {actor->clan, roleId, next, std::int64_t{leading ? 1 : 0}});
    if (leading) {
      store_.query("UPDATE clan_roles SET can_manage = 1 WHERE id_clan = ?1 AND id_role = ?2", {actor->clan, roleId});
    }
    store_.query("UPDATE clan_members SET id_role = ?3 WHERE id_clan = ?1 AND id_custom_role = ?2",
                 {actor->clan, roleId, next});
    return true;
  });
}

bool Clans::deleteRole(long long actorId, long long roleId) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    if (!actor || !actor->canManage || !isCustomRole(roleId)) return false;
    const std::optional<long long> base = baseOf(store_, actor->clan, roleId);
    if (!base || !mayEdit(*actor, *base)) return false;
    store_.query("UPDATE clan_members SET id_custom_role = NULL WHERE id_clan = ?1 AND id_custom_role = ?2",
                 {actor->clan, roleId});
    store_.query("DELETE FROM clan_roles WHERE id_clan = ?1 AND id_role = ?2", {actor->clan, roleId});
    return true;
  });
}

bool Clans::changeRole(long long actorId, long long memberId, long long roleId) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    if (!actor || !actor->canManage) return false;
    const std::optional<MemberRole> member = memberRole(store_, actor->clan, memberId);
    const std::optional<long long> next = baseOf(store_, actor->clan, roleId);
    if (!member || !next) return false;
    if (memberId == actorId) {
      // The leader only between the roles on base role 5; anybody else only downwards.
      if (actor->leads() ? *next != kLeaderRole : *next >= actor->baseRole) return false;
    } else {
      if (member->baseRole == kLeaderRole || *next == kLeaderRole) return false;
      if (!actor->outranks(member->baseRole) || !actor->outranks(*next)) return false;
    }
    const store::Value custom = isCustomRole(roleId) ? store::Value(std::int64_t{roleId}) : store::Value(nullptr);
    store_.query("UPDATE clan_members SET id_role = ?2, id_custom_role = ?3 WHERE id_user = ?1",
                 {memberId, *next, custom});
    return true;
  });
}

bool Clans::updateBio(long long actorId, std::string_view bio) {
  return change([&] {
    const std::optional<Actor> actor = actorOf(store_, actorId);
    if (!actor || !actor->canManage || !isBio(bio)) return false;
    store_.query("UPDATE clans SET bio = ?2 WHERE id_clan = ?1", {actor->clan, std::string(bio)});
    return true;
  });
}

}  // namespace server::clans
