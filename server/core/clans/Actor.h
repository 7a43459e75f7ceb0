#pragma once
// The member who asks for a change, as the store has it: the clan is always the member's
// own, never one a request names.
#include <optional>

#include "server/store/Store.h"

namespace server::clans {

struct Actor {
  long long user;
  long long clan;
  long long baseRole;
  // The rights of the member's custom role when it has one, else of its base role.
  bool canDisband, canManage, canXp, canInvite;

  bool leads() const;
  // Whether the actor may act on what stands on baseRole: the leader on everything, others
  // only below their own base role.
  bool outranks(long long baseRole) const;
};

// Nothing when the user is in no clan.
std::optional<Actor> actorOf(store::Store& store, long long userId);

// A member's base and custom role in one clan; nothing when the user is no member of it.
struct MemberRole {
  long long baseRole;
  std::optional<long long> customRole;
};
std::optional<MemberRole> memberRole(store::Store& store, long long clanId, long long userId);

}  // namespace server::clans
