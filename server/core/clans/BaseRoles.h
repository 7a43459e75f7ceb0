#pragma once
// The five roles every clan is made with. Role 5 is the clan's leader; a clan's own roles
// take ids above 5, each on one of these.
#include <array>
#include <string_view>

namespace server::clans {

struct BaseRole {
  int id;
  std::string_view name;
  bool canDisband, canManage, canXp, canInvite;
};

inline constexpr int kLeaderRole = 5;

inline constexpr std::array<BaseRole, 5> kBaseRoles{{
    {1, "Trial", false, false, false, false},
    {2, "Member", false, false, false, false},
    {3, "Captain", false, false, true, true},
    {4, "Leader", false, true, true, true},
    {5, "Clan Leader", true, true, true, true},
}};

}  // namespace server::clans
