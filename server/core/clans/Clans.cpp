#include "server/core/clans/Clans.h"

#include "server/core/NameKey.h"
#include "server/core/clans/BaseRoles.h"
#include "server/store/RowReader.h"

namespace server::clans {
namespace {

using wire::Json;

std::int64_t flag(bool value) { return value ? 1 : 0; }

struct ClanRow {
  long long id;
  long long hasImage;
  std::string name;
  std::string abbreviation;
  std::optional<std::string> bio;
  long long createdTime;
  long long xp;
  long long ladderRank;
  long long win;
  long long lose;
};

ClanRow readClan(const store::Row& row) {
  store::RowReader column(row);
  return ClanRow{.id = column.integer(),
                 .hasImage = column.integer(),
                 .name = column.text(),
                 .abbreviation = column.text(),
                 .bio = column.textOrNull(),
                 .createdTime = column.integer(),
                 .xp = column.integer(),
                 .ladderRank = column.integer(),
                 .win = column.integer(),
                 .lose = column.integer()};
}

// A member's rights in the clan, its base role's or its custom role's.
struct PermissionRow {
  long long baseRole;
  long long canDisband;
  long long canManage;
  long long canXp;
  long long canInvite;
};

PermissionRow readPermissions(const store::Row& row) {
  store::RowReader column(row);
  return PermissionRow{.baseRole = column.integer(),
                       .canDisband = column.integer(),
                       .canManage = column.integer(),
                       .canXp = column.integer(),
                       .canInvite = column.integer()};
}

struct InvitationRow {
  long long id;
  long long user;
  std::string name;
  long long xp;
};

InvitationRow readInvitation(const store::Row& row) {
  store::RowReader column(row);
  return InvitationRow{.id = column.integer(), .user = column.integer(), .name = column.text(), .xp = column.integer()};
}

}  // namespace

Clans::Clans(store::Store& store, Clock clock) : store_(store), clock_(std::move(clock)) {}

std::optional<long long> Clans::create(long long leaderId, std::string_view name, std::string_view abbreviation) {
  std::optional<long long> created;
  store_.transaction([&] {
    if (clanOf(leaderId)) return;
    const std::optional<long long> id = store::onlyInteger(store_.query(
        "INSERT INTO clans (name, name_key, abbreviation, created_time) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (name_key) DO NOTHING RETURNING id_clan",
        {std::string(name), nameKey(name), std::string(abbreviation), clock_()}));
    if (!id) return;
    for (const BaseRole& role : kBaseRoles) {
      store_.query(
          "INSERT INTO clan_roles (id_clan, id_role, role_base, role_name, can_disband, can_manage, can_xp, "
          "can_invite) VALUES (?1, ?2, ?2, ?3, ?4, ?5, ?6, ?7)",
          {*id, role.id, std::string(role.name), flag(role.canDisband), flag(role.canManage), flag(role.canXp),
           flag(role.canInvite)});
    }
    addMember(*id, leaderId, kLeaderRole);
    created = id;
  });
  return created;
}

bool Clans::addMember(long long clanId, long long userId, int baseRole) {
  return !store_
              .query("INSERT INTO clan_members (id_user, id_clan, id_role, joined_time) VALUES (?1, ?2, ?3, ?4) "
                     "ON CONFLICT DO NOTHING RETURNING id_user",
                     {userId, clanId, baseRole, clock_()})
              .empty();
}

bool Clans::invite(long long clanId, long long userId, long long invitedBy) {
  return !store_
              .query("INSERT INTO clan_invites (id_clan, id_user, invited_by, created_time) VALUES (?1, ?2, ?3, ?4) "
                     "ON CONFLICT DO NOTHING RETURNING id_clan_invite",
                     {clanId, userId, invitedBy, clock_()})
              .empty();
}

std::optional<long long> Clans::clanOf(long long userId) {
  return store::onlyInteger(store_.query("SELECT id_clan FROM clan_members WHERE id_user = ?1", {userId}));
}

std::optional<long long> Clans::idByName(std::string_view name) {
  return store::onlyInteger(store_.query("SELECT id_clan FROM clans WHERE name_key = ?1", {nameKey(name)}));
}

std::optional<Json> Clans::clan(long long clanId) {
  const auto rows = store_.query(
      "SELECT id_clan, has_image, name, abbreviation, bio, created_time, xp, ladder_rank, win, lose "
      "FROM clans WHERE id_clan = ?1",
      {clanId});
  if (rows.empty()) return std::nullopt;
  const ClanRow row = readClan(rows.front());
  Json clan = Json::object();
  clan["id_clan"] = row.id;
  clan["hasImage"] = row.hasImage;
  clan["name"] = row.name;
  clan["abbreviation"] = row.abbreviation;
  clan["bio"] = row.bio ? Json(*row.bio) : Json();
  clan["created_time"] = row.createdTime;
  clan["xp"] = row.xp;
  clan["ladder_rank"] = row.ladderRank;
  clan["win"] = row.win;
  clan["lose"] = row.lose;
  return clan;
}

std::optional<Json> Clans::permissions(long long userId, long long clanId) {
  // A member's own role is the custom one when there is one, else the base role.
  const auto rows = store_.query(
      "SELECT m.id_role, r.can_disband, r.can_manage, r.can_xp, r.can_invite FROM clan_members m "
      "JOIN clan_roles r ON r.id_clan = m.id_clan AND r.id_role = coalesce(m.id_custom_role, m.id_role) "
      "WHERE m.id_user = ?1 AND m.id_clan = ?2",
      {userId, clanId});
  if (rows.empty()) return std::nullopt;
  const PermissionRow row = readPermissions(rows.front());
  Json permissions = Json::object();
  permissions["role_base"] = row.baseRole;
  permissions["can_disband"] = row.canDisband;
  permissions["can_manage"] = row.canManage;
  permissions["can_xp"] = row.canXp;
  permissions["can_invite"] = row.canInvite;
  permissions["invites"] = row.canInvite != 0 ? pendingInvitations(clanId) : Json();
  return permissions;
}

Json Clans::pendingInvitations(long long clanId) {
  Json invitations = Json::array();
  const auto rows = store_.query(
      "SELECT i.id_clan_invite, i.id_user, u.name, u.xp FROM clan_invites i JOIN users u ON u.id_user = i.id_user "
      "WHERE i.id_clan = ?1 ORDER BY i.id_clan_invite",
      {clanId});
  for (const store::Row& row : rows) {
    const InvitationRow invitation = readInvitation(row);
    invitations.push_back(
        Json{{"id_clan_invite", invitation.id}, {"id_user", invitation.user}, {"name", invitation.name}, {"xp", invitation.xp}});
  }
  return invitations;
}

}  // namespace server::clans
