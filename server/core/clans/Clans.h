#pragma once
// Clans, their roles, members and invitations. Every change is asked for by a player, the
// actor, and acts on the actor's own clan; each runs as one transaction and answers
// whether it was stored, leaving the store as it was when refused. Kept at every step: one
// leader (base role 5) per clan, who alone holds the disband right; a member's custom role
// stands on the member's base role; a member has no pending invitations.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "server/core/Clock.h"
#include "server/store/Store.h"
#include "wire/Json.h"

namespace server::clans {

// One change of a custom role: a flag, its name or its base role.
enum class RoleFlag { Xp, Invite, Manage };
struct FlagChange {
  RoleFlag flag;
  bool on;
};
struct NameChange {
  std::string name;
};
struct BaseChange {
  long long baseRole;
};
using RoleChange = std::variant<FlagChange, NameChange, BaseChange>;

class Clans {
 public:
  Clans(store::Store& store, Clock clock);

  // Records and lists.
  std::optional<long long> clanOf(long long userId);
  std::optional<long long> idByName(std::string_view name);
  // {"id_clan", "hasImage", "name", "abbreviation", "bio", "created_time", "xp", "ladder_rank",
  // "win", "lose"}
  std::optional<wire::Json> clan(long long clanId);
  // What the member may do in the clan: {"role_base", "can_disband", "can_manage", "can_xp",
  // "can_invite", "invites"}, the clan's pending invitations only for one who may invite.
  // Nothing when the user is not a member of that clan.
  std::optional<wire::Json> permissions(long long userId, long long clanId);
  // [{"id_role_base", "role_name", "id_custom_role" (custom roles only), "can_xp",
  // "can_invite", "can_manage"}] by role id; nothing for no clan.
  std::optional<wire::Json> roles(long long clanId);
  // [{"id_user", "name", "xp", "joined_time", "contribution", "id_role", "id_custom_role"}],
  // highest base role first; nothing for no clan.
  std::optional<wire::Json> members(long long clanId);
  // The clans that invite the user: [{"id_clan", "name", "xp"}].
  wire::Json invitationsOf(long long userId);

  // A new clan with its base roles and leaderId as its leader; nothing when the name or the
  // abbreviation is refused (foundingFault), the name is taken (without regard to case) or
  // the leader is in a clan already.
  std::optional<long long> create(long long leaderId, std::string_view name, std::string_view abbreviation);
  // False when the user is in a clan already.
  bool addMember(long long clanId, long long userId, int baseRole);
  // False when the clan has invited that player already.
  bool invite(long long clanId, long long userId, long long invitedBy);

  // Membership.
  // The actor's clan invites a player in no clan, once; needs the invite right.
  bool inviteBy(long long actorId, long long invitedId);
  // The name of the clan that the actor, in no clan, joined by its invitation.
  std::optional<std::string> accept(long long actorId, long long clanId);
  bool reject(long long actorId, long long clanId);
  // Withdraws the clan's invitation invitationId of invitedId; needs manage and invite.
  bool cancel(long long actorId, long long invitedId, long long invitationId);
  // Anybody but the leader.
  bool leave(long long actorId);
  // The leader leaves and successorId, a member, leads.
  bool leaveAsLeader(long long actorId, long long successorId);
  // Needs the disband right.
  bool disband(long long actorId);
  // Needs manage; the member is not the actor, not the leader, and below the actor's base.
  bool remove(long long actorId, long long memberId);

  // Roles and the bio; all need manage.
  // A custom role named "New Role" on base role 1 without rights.
  bool newRole(long long actorId);
  bool updateRole(long long actorId, long long roleId, const RoleChange& change);
  // Its holders go back to their base role.
  bool deleteRole(long long actorId, long long roleId);
  // roleId: a base role or a custom role of the clan.
  bool changeRole(long long actorId, long long memberId, long long roleId);
  bool updateBio(long long actorId, std::string_view bio);

 private:
  wire::Json pendingInvitations(long long clanId);
  // Runs decide in a transaction; it answers whether it made its change.
  bool change(const std::function<bool()>& decide);

  store::Store& store_;
  Clock clock_;
};

}  // namespace server::clans
