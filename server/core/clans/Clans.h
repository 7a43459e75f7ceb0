#pragma once
// Clans, their roles, members and invitations. Only reads are served yet; making a clan,
// adding a member and inviting a player are here for what serves them later.
#include <optional>
#include <string_view>

#include "server/core/Clock.h"
#include "server/store/Store.h"
#include "wire/Json.h"

namespace server::clans {

class Clans {
 public:
  Clans(store::Store& store, Clock clock);

  // A new clan with its base roles and leaderId as its leader; nothing when the name is
  // taken (without regard to case) or the leader is in a clan already.
  std::optional<long long> create(long long leaderId, std::string_view name, std::string_view abbreviation);
  // False when the user is in a clan already.
  bool addMember(long long clanId, long long userId, int baseRole);
  // False when the clan has invited that player already.
  bool invite(long long clanId, long long userId, long long invitedBy);

  std::optional<long long> clanOf(long long userId);
  std::optional<long long> idByName(std::string_view name);

  // {"id_clan", "hasImage", "name", "abbreviation", "bio", "created_time", "xp", "ladder_rank",
  // "win", "lose"}
  std::optional<wire::Json> clan(long long clanId);

  // What the member may do in the clan: {"role_base", "can_disband", "can_manage", "can_xp",
  // "can_invite", "invites"}, the clan's pending invitations only for one who may invite.
  // Nothing when the user is not a member of that clan.
  std::optional<wire::Json> permissions(long long userId, long long clanId);

 private:
  wire::Json pendingInvitations(long long clanId);

  store::Store& store_;
  Clock clock_;
};

}  // namespace server::clans
